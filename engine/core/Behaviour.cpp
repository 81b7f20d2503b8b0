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
  World& world = owner->GetWorld();
  if (enabled && _awoken && !_enableCalled) {
    _enableCalled = true;
    World::CallHook(*this, "OnEnable", [this] { OnEnable(); });
    if (!_started) world.QueueStart(*this);
  } else if (!enabled && _enableCalled) {
    _enableCalled = false;
    World::CallHook(*this, "OnDisable", [this] { OnDisable(); });
  }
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
