#pragma once
// The world: the one engine scene with its root objects, and the frame step.
// Tests and the headless runner step it with a fixed frame time; the desktop
// app with the measured one. One world is current at a time.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"

namespace Corvel {

enum class FramePhase : int {
  Idle = 0, Input = 1, Start = 2, Update = 3, Routines = 4, LateUpdate = 5, Render = 6, EndOfFrame = 7, Teardown = 8
};

class World {
public:
  static constexpr float kFixedFrameTime = 1.0f / 60.0f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // One frame: as many whole game frames as the speed gives (a fraction
  // carries over to the next call), each a full frame step of
  // `frameSeconds`, drawn once after the last.
  void Step(float frameSeconds = kFixedFrameTime);
  void StepFrames(int count, float frameSeconds = kFixedFrameTime);
  // Game frames per frame: 4 runs four frame steps for every Step, 0.5 one
  // step every other Step. Each game frame keeps its whole frame time, so a
  // run plays the very same frames at every speed; only how many of them
  // pass between two pictures changes. 1 when the world is made.
  void SetSpeed(float gameFramesPerFrame);
  float Speed() const { return _speed; }
  FramePhase Phase() const { return _phase; }

  // ----- objects
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  // An active object by name, or by a path "root/child/…", in hierarchy order.
  SceneObject* Find(std::string_view nameOrPath) const;
  template <class T> T* FindObjectOfType(IncludeInactive inactive = IncludeInactive::No) const;
  template <class T> std::vector<T*> FindObjectsOfType(IncludeInactive inactive = IncludeInactive::No) const;
  std::size_t ObjectCount() const;
  // Changes whenever an object or component is created, moved, reordered or
  // torn down, and when an object is marked for destruction, so a cache of
  // what sits where knows when to look again.
  std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

  // Marks for teardown at the end of this frame; the object stays in the
  // hierarchy, findable and counted, until then. A second call does nothing.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // Tears down at once: OnDisable, OnDestroy, removal from the parent.
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);

  // Keeps a root object (the object's root, when given a child) across
  // ReplaceScene.
  void MarkPersistent(SceneObject* object);
  // Replaces the engine scene at the end of this frame: every root object
  // that is not persistent is torn down, then `build` fills the new scene.
  void ReplaceScene(std::function<void()> build = {});
  void ReplaceSceneNow(const std::function<void()>& build = {});

  // Runs OnApplicationQuit on every behaviour; IsQuitting() is true after.
  void Quit();
  bool IsQuitting() const { return _quitting; }

  RoutineScheduler& Routines() { return _routines; }
  MainThreadQueue& MainThread() { return *_mainThread; }
  std::shared_ptr<MainThreadQueue> MainThreadShared() const { return _mainThread; }

  // Drawing is the desktop backend's; headless worlds draw nothing.
  void SetRenderer(std::function<void()> render) { _render = std::move(render); }
  // Input is sampled from the engine's Input state unless a backend overrides.
  void SetInputSampler(std::function<void()> sample) { _sampleInput = std::move(sample); }

  // Calls a hook and logs what it throws with the object's name. A template,
  // so the per-frame walk pays no allocation for wrapping the call.
  template <class F>
  static void CallHook(const Component& component, const char* hook, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogHookFailure(component, hook, e.what());
    } catch (...) {
      LogHookFailure(component, hook, "an unknown exception");
    }
  }
  static void LogHookFailure(const Component& component, const char* hook, const char* what);

private:
  enum class Draw : std::uint8_t { No, Yes };
  void StepGameFrame(float frameSeconds, Draw draw);
  friend class SceneObject;
  friend class Behaviour;

  void PhaseInput();
  void PhaseStart();
  void PhaseUpdate();
  void PhaseRoutines();
  void PhaseLateUpdate();
  void PhaseRender();
  void PhaseEndOfFrame();
  void PhaseTeardown();
  void RunPerFrameHook(const char* hook, void (Behaviour::*method)());
  static std::vector<Behaviour*> BehavioursOf(const SceneObject& object);

  // Hierarchy changes invalidate the cached update order.
  void HierarchyChanged() { ++_hierarchyVersion; }
  const std::vector<Behaviour*>& BehavioursInOrder();
  void QueueStart(Behaviour& behaviour);

  void TearDown(SceneObject& object);
  void TearDown(Component& component);
  void RunDisableHooks(SceneObject& object);
  void RunDestroyHooks(SceneObject& object);
  void MarkSubtreeTornDown(SceneObject& object);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  void FreeGraveyard();

  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<Ref<SceneObject>> _destroyQueue;
  std::vector<Ref<Component>> _destroyComponentQueue;
  std::vector<Ref<Behaviour>> _startQueue;
  std::vector<std::unique_ptr<SceneObject>> _graveyard;
  std::vector<std::unique_ptr<Component>> _componentGraveyard;
  std::vector<Behaviour*> _order;
  std::uint64_t _hierarchyVersion = 1;
  std::uint64_t _orderVersion = 0;
  RoutineScheduler _routines;
  std::shared_ptr<MainThreadQueue> _mainThread = std::make_shared<MainThreadQueue>();
  std::function<void()> _render;
  std::function<void()> _sampleInput;
  bool _sceneReplacePending = false;
  std::function<void()> _sceneBuild;
  FramePhase _phase = FramePhase::Idle;
  float _speed = 1.0f;
  float _stepCredit = 0.0f;
  bool _quitting = false;
  World* _previous = nullptr;
};

// Shortcuts for the current world, the way game code reads.
inline void Destroy(SceneObject* object) { World::Current().Destroy(object); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DestroyImmediate(SceneObject* object) { World::Current().DestroyImmediate(object); }
inline void DestroyImmediate(Component* component) { World::Current().DestroyImmediate(component); }

template <class T>
std::vector<T*> World::FindObjectsOfType(IncludeInactive inactive) const {
  std::vector<T*> out;
  for (const auto& root : _roots) {
    if (root->IsTornDown()) continue;
    auto found = root->GetComponentsInChildren<T>(inactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <class T>
T* World::FindObjectOfType(IncludeInactive inactive) const {
  for (const auto& root : _roots) {
    if (root->IsTornDown()) continue;
    if (T* hit = root->GetComponentInChildren<T>(inactive)) return hit;
  }
  return nullptr;
}

} // namespace Corvel
