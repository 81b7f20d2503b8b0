#pragma once
// A behaviour is a component with an enabled flag and the lifecycle hooks the
// engine calls: Awake once when its object is first active in the hierarchy,
// OnEnable/OnDisable at every activation change, Start before its first
// frame, Update and LateUpdate each frame, OnDestroy at teardown.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Corvel {

class Behaviour : public Component {
public:
  Behaviour() = default;
  ~Behaviour() override = default;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy, enabled, and its OnEnable has run.
  bool IsActiveAndEnabled() const { return _enableCalled; }
  bool HasStarted() const { return _started; }
  bool HasAwoken() const { return _awoken; }

  // Runs the routine at once up to its first wait; it then resumes from the
  // frame step. It stops when this object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;

  // The lifecycle steps, each the one place that owns its flag, its guard and
  // its hook. The world and the scene objects decide when; these decide
  // whether, so a step asked for twice runs once.

  // Awake, the first time only.
  void RunAwake();
  // OnEnable and a queued Start, when awake, enabled, on an active object and
  // not yet enabled.
  void RunEnable();
  // Start, once, at the frame's start phase, if still enabled by then.
  void RunStart();
  // OnDisable, when OnEnable ran last.
  void RunDisable();
  // The object stops being active: its routines end, then OnDisable.
  void RunDeactivate();
  // OnDestroy, once, for a behaviour that ever woke; its routines end first.
  void RunDestroy();

  bool _enabled = true;
  bool _awoken = false;
  bool _enableCalled = false;
  bool _started = false;
  bool _startQueued = false;
  bool _destroyHookRan = false;
  std::uint32_t _routineCount = 0;
};

} // namespace Corvel
