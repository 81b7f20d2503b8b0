#include "engine/core/Behaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Corvel {

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneObject* owner = Owner();
  if (!owner || IsTornDown() || !owner->ActiveInHierarchy()) return;
  // Routines belong to the object's activity, not to the flag: they go on.
  if (enabled) RunEnable();
  else RunDisable();
}

// ----- lifecycle steps

void Behaviour::RunAwake() {
  if (_awoken) return;
  // Set before the call: an Awake that toggles its object must not wake again.
  _awoken = true;
  World::CallHook(*this, "Awake", [this] { Awake(); });
}

void Behaviour::RunEnable() {
  SceneObject* owner = Owner();
  if (!_awoken || !_enabled || _enableCalled || IsTornDown() || !owner || !owner->ActiveInHierarchy()) return;
  _enableCalled = true;
  World::CallHook(*this, "OnEnable", [this] { OnEnable(); });
  if (!_started) owner->GetWorld().QueueStart(*this);
}

void Behaviour::RunStart() {
  if (_started || !_enableCalled) return;
  _started = true;
  World::CallHook(*this, "Start", [this] { Start(); });
}

void Behaviour::RunDisable() {
  if (!_enableCalled) return;
  _enableCalled = false;
  World::CallHook(*this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::RunDeactivate() {
  StopAllRoutines();
  RunDisable();
}

void Behaviour::RunDestroy() {
  StopAllRoutines();
  // Only behaviours that ever woke hear of their destruction.
  if (!_awoken || _destroyHookRan) return;
  _destroyHookRan = true;
  World::CallHook(*this, "OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  SceneObject* owner = Owner();
  if (!owner || IsTornDown() || !owner->ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the object '{0}' is inactive.", Name());
    return {};
  }
  return owner->GetWorld().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (Owner()) Owner()->GetWorld().Routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  if (Owner() && _routineCount > 0) Owner()->GetWorld().Routines().StopAll(*this);
}

} // namespace Corvel
