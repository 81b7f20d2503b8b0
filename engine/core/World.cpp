// The frame step, phase by phase:
//   1 input is sampled          5 LateUpdate
//   2 pending Starts            6 drawing (desktop only)
//   3 Update                    7 end-of-frame routines
//   4 routines and main-thread  8 teardown of destroyed objects
//     work resume
// Each phase walks a snapshot and skips what was destroyed or deactivated
// meanwhile; objects created during a phase join in the next frame.
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Corvel {

namespace {
World* gCurrent = nullptr;
}

World::World() : _previous(gCurrent) {
  gCurrent = this;
  Time::Reset();
  Input::Reset();
}

World::~World() {
  _routines.StopEverything();
  for (auto& root : std::vector<Ref<SceneObject>>(_roots.begin(), _roots.end())) {
    if (root) DestroyImmediate(root.Get());
  }
  _routines.StopEverything();
  // Work posted for this world can no longer run against its objects.
  _mainThread = std::make_shared<MainThreadQueue>();
  FreeGraveyard();
  if (gCurrent == this) gCurrent = _previous;
}

World& World::Current() {
  // Code that runs before any world exists (tools, the first test) gets one.
  if (!gCurrent) {
    static World fallback;
  }
  return *gCurrent;
}

bool World::HasCurrent() { return gCurrent != nullptr; }

void World::LogHookFailure(const Component& component, const char* hook, const char* what) {
  Log::Error("{0}.{1} on '{2}' threw: {3}", component.TypeName(), hook, component.Name(), what);
}

// ----- the frame step

void World::Step(float frameSeconds) {
  _stepCredit += _speed;
  while (_stepCredit >= 1.0f) {
    _stepCredit -= 1.0f;
    StepGameFrame(frameSeconds, _stepCredit < 1.0f ? Draw::Yes : Draw::No);
  }
}

void World::StepGameFrame(float frameSeconds, Draw draw) {
  Time::Advance(frameSeconds);
  PhaseInput();
  PhaseStart();
  PhaseUpdate();
  PhaseRoutines();
  PhaseLateUpdate();
  if (draw == Draw::Yes) PhaseRender();
  PhaseEndOfFrame();
  PhaseTeardown();
  _phase = FramePhase::Idle;
}

// A new speed starts from a whole frame, so ½ does not wait for a half
// carried from before.
void World::SetSpeed(float gameFramesPerFrame) {
  if (gameFramesPerFrame == _speed) return;
  _speed = gameFramesPerFrame > 0 ? gameFramesPerFrame : 1.0f;
  _stepCredit = 0.0f;
}

void World::StepFrames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) Step(frameSeconds);
}

// Input first, so every behaviour of the frame sees the same keys.
void World::PhaseInput() {
  _phase = FramePhase::Input;
  if (_sampleInput) _sampleInput();
  Input::Sample();
}

// Starts queued before this phase run now; those queued by a Start wait.
void World::PhaseStart() {
  _phase = FramePhase::Start;
  std::vector<Ref<Behaviour>> batch;
  batch.swap(_startQueue);
  for (auto& ref : batch) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    b->_startQueued = false;
    b->RunStart();
  }
}

void World::PhaseUpdate() {
  _phase = FramePhase::Update;
  RunPerFrameHook("Update", &Behaviour::Update);
}

// Started behaviours only, on a snapshot of the update order: what is created
// during the walk waits for the next frame, what is torn down is skipped.
void World::RunPerFrameHook(const char* hook, void (Behaviour::*method)()) {
  std::vector<Behaviour*> order = BehavioursInOrder();
  for (Behaviour* b : order) {
    if (b->IsTornDown() || !b->_enableCalled || !b->_started) continue;
    CallHook(*b, hook, [b, method] { (b->*method)(); });
  }
}

// Work from other threads is handed over before the routines run, so a
// routine waiting on a transfer resumes in the frame its answer arrived.
void World::PhaseRoutines() {
  _phase = FramePhase::Routines;
  std::shared_ptr<MainThreadQueue> queue = _mainThread;
  queue->Drain();
  _routines.ResumeFrameWaits();
}

void World::PhaseLateUpdate() {
  _phase = FramePhase::LateUpdate;
  RunPerFrameHook("LateUpdate", &Behaviour::LateUpdate);
}

void World::PhaseRender() {
  _phase = FramePhase::Render;
  if (_render) _render();
}

void World::PhaseEndOfFrame() {
  _phase = FramePhase::EndOfFrame;
  _routines.ResumeEndOfFrameWaits();
}

// Last, because every earlier phase may still look at objects destroyed in
// this frame. Teardown hooks may destroy more; those go in the same pass.
void World::PhaseTeardown() {
  _phase = FramePhase::Teardown;
  while (!_destroyQueue.empty() || !_destroyComponentQueue.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(_destroyComponentQueue);
    for (auto& ref : components) {
      if (ref) TearDown(*ref.Get());
    }
    std::vector<Ref<SceneObject>> objects;
    objects.swap(_destroyQueue);
    for (auto& ref : objects) {
      if (ref) TearDown(*ref.Get());
    }
  }
  if (_sceneReplacePending) {
    _sceneReplacePending = false;
    ReplaceSceneNow(std::exchange(_sceneBuild, {}));
  }
  FreeGraveyard();
}

// ----- update order

const std::vector<Behaviour*>& World::BehavioursInOrder() {
  if (_orderVersion == _hierarchyVersion) return _order;
  _order.clear();
  std::vector<SceneObject*> stack;
  for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    if (o->IsTornDown()) continue;
    for (auto& c : o->_components) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) _order.push_back(b);
    }
    for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) stack.push_back(it->get());
  }
  _orderVersion = _hierarchyVersion;
  return _order;
}

void World::QueueStart(Behaviour& behaviour) {
  if (behaviour._startQueued || behaviour._started) return;
  behaviour._startQueued = true;
  _startQueue.emplace_back(&behaviour);
}

// ----- finding

SceneObject* World::Find(std::string_view nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& root : _roots) {
      if (root->IsTornDown() || root->Name() != rootName) continue;
      SceneObject* hit = root->FindPath(nameOrPath.substr(slash + 1));
      if (hit && hit->ActiveInHierarchy()) return hit;
    }
    return nullptr;
  }
  for (const auto& root : _roots) {
    if (!root->ActiveInHierarchy()) continue;
    if (root->Name() == nameOrPath) return root.get();
    std::vector<SceneObject*> stack{root.get()};
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it) {
        SceneObject* child = it->get();
        if (!child->ActiveInHierarchy()) continue;
        stack.push_back(child);
      }
      if (o != root.get() && o->Name() == nameOrPath) return o;
    }
  }
  return nullptr;
}

std::size_t World::ObjectCount() const {
  std::size_t count = 0;
  std::vector<const SceneObject*> stack;
  for (const auto& root : _roots) stack.push_back(root.get());
  while (!stack.empty()) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (o->IsTornDown()) continue;
    ++count;
    for (const auto& child : o->_children) stack.push_back(child.get());
  }
  return count;
}

// ----- destruction

void World::Destroy(SceneObject* object) {
  if (!object || object->IsTornDown() || object->_destroyRequested) return;
  object->_destroyRequested = true;
  _destroyQueue.emplace_back(object);
  // Lists that leave out what is about to go must look again.
  HierarchyChanged();
}

void World::Destroy(Component* component) {
  if (!component || component->IsTornDown() || component->_destroyRequested) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Destroying the transform of '{0}' is not allowed; destroy the object instead.", component->Name());
    return;
  }
  component->_destroyRequested = true;
  _destroyComponentQueue.emplace_back(component);
}

void World::DestroyImmediate(SceneObject* object) {
  if (object && !object->IsTornDown()) TearDown(*object);
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->IsTornDown()) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Error("Destroying the transform of '{0}' is not allowed; destroy the object instead.", component->Name());
    return;
  }
  TearDown(*component);
}

void World::TearDown(SceneObject& object) {
  if (object.IsTornDown()) return;
  Ref<SceneObject> guard(&object);
  // Deactivation semantics first: OnDisable down the subtree. An object
  // destroyed from a hook while it was being deactivated is no longer active,
  // but the behaviours the deactivation has not reached yet are still enabled.
  RunDisableHooks(object);
  if (!guard) return;  // a hook tore it down already
  RunDestroyHooks(object);
  if (!guard) return;
  std::unique_ptr<SceneObject> owned = Detach(object);
  MarkSubtreeTornDown(object);
  HierarchyChanged();
  // Memory goes only at the end of the step: a snapshot of this frame may
  // still hold the pointer and asks IsTornDown() before using it.
  if (owned) _graveyard.push_back(std::move(owned));
}

std::vector<Behaviour*> World::BehavioursOf(const SceneObject& object) {
  std::vector<Behaviour*> behaviours;
  for (auto& c : object._components) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
  }
  return behaviours;
}

void World::RunDisableHooks(SceneObject& object) {
  for (Behaviour* b : BehavioursOf(object)) {
    if (!b->IsTornDown()) b->RunDeactivate();
  }
  std::vector<Ref<SceneObject>> children(object._children.begin(), object._children.end());
  for (auto& child : children) {
    if (child && child->_activeSelf) RunDisableHooks(*child.Get());
  }
}

void World::RunDestroyHooks(SceneObject& object) {
  for (Behaviour* b : BehavioursOf(object)) {
    if (!b->IsTornDown()) b->RunDestroy();
  }
  std::vector<Ref<SceneObject>> children(object._children.begin(), object._children.end());
  for (auto& child : children) {
    if (child) RunDestroyHooks(*child.Get());
  }
}

void World::MarkSubtreeTornDown(SceneObject& object) {
  for (auto& c : object._components) c->MarkTornDown();
  for (auto& child : object._children) MarkSubtreeTornDown(*child);
  object.MarkTornDown();
}

std::unique_ptr<SceneObject> World::Detach(SceneObject& object) {
  auto& siblings = object._parent ? object._parent->_children : _roots;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void World::TearDown(Component& component) {
  SceneObject* owner = component.Owner();
  Ref<Component> guard(&component);
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->RunDeactivate();
    if (guard) b->RunDestroy();
  }
  if (!guard || !owner) return;
  auto& list = owner->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it == list.end()) return;
  component.MarkTornDown();
  _componentGraveyard.push_back(std::move(*it));
  list.erase(it);
  HierarchyChanged();
}

void World::FreeGraveyard() {
  // Destructors of components may not touch the world any more; they only free.
  while (!_graveyard.empty() || !_componentGraveyard.empty()) {
    auto objects = std::move(_graveyard);
    auto components = std::move(_componentGraveyard);
    _graveyard.clear();
    _componentGraveyard.clear();
  }
}

// ----- engine scenes

void World::MarkPersistent(SceneObject* object) {
  if (!object || object->IsTornDown()) return;
  object->Root()->_persistent = true;
}

void World::ReplaceScene(std::function<void()> build) {
  _sceneReplacePending = true;
  _sceneBuild = std::move(build);
}

void World::ReplaceSceneNow(const std::function<void()>& build) {
  std::vector<Ref<SceneObject>> doomed;
  for (auto& root : _roots) {
    if (!root->_persistent) doomed.emplace_back(root.get());
  }
  for (auto& ref : doomed) {
    if (ref) TearDown(*ref.Get());
  }
  if (build) build();
}

void World::Quit() {
  if (_quitting) return;
  _quitting = true;
  std::vector<Behaviour*> order = BehavioursInOrder();
  for (Behaviour* b : order) {
    if (b->IsTornDown()) continue;
    CallHook(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
}

} // namespace Corvel
