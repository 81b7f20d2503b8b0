#include "framework/schedule/HScheduler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/schedule/HCorvelContextUtil.h"

namespace Halvorn {

HScheduler& HScheduler::Instance() {
  std::lock_guard lock(_syncobj);
  if (!_instance) {
    Corvel::World& world = Corvel::World::Current();
    HScheduler* found = world.FindObjectOfType<HScheduler>();
    if (!found) {
      Corvel::SceneObject* holder = Corvel::SceneObject::Create("HScheduler");
      world.MarkPersistent(holder);
      found = holder->AddComponent<HScheduler>();
    }
    _instance = found;
    // A new scheduler means a new world: its main-thread queue is the one
    // that work from other threads must reach now.
    HCorvelContextUtil::Install();
  }
  return *_instance.Get();
}

void HScheduler::Cancel(EventPtr& scheduledEvent) {
  if (scheduledEvent) {
    HScheduler& scheduler = Instance();
    auto& active = scheduler._active_events;
    if (std::find(active.begin(), active.end(), scheduledEvent) != active.end()) {
      scheduler._remove_events.push_back(scheduledEvent);
    }
  }
  scheduledEvent.reset();
}

WaitForMainThread HScheduler::Wait(float duration) { return WaitForMainThread(duration); }

WaitForMainThread HScheduler::WaitMainThread() {
  Instance();
  return WaitForMainThread();
}

void HScheduler::AddUpdatable(Corvel::Delegate<> callback) { _updateObjects.push_back(std::move(callback)); }

void HScheduler::CancelUpdatable(const Corvel::Delegate<>& callback) { _removeObjects.push_back(callback); }

void HScheduler::AddMainThreadCommand(std::function<void()> fun) { RunOnCorvelScheduler(std::move(fun)); }

void HScheduler::RunOnCorvelScheduler(std::function<void()> action) {
  if (HCorvelContextUtil::IsMainThread()) {
    action();
    return;
  }
  if (auto context = HCorvelContextUtil::CorvelSynchronizationContext()) context->Post(std::move(action));
}

// ----- the step

void HScheduler::Update() {
  _delta_time = Corvel::Time::deltaTime();
  RemoveQueuedEvents();
  StepEvents();
  RemoveQueuedUpdatables();
  CallUpdatables();
}

void HScheduler::RemoveQueuedEvents() {
  if (_remove_events.empty()) return;
  for (const EventPtr& event : _remove_events) {
    auto it = std::find(_active_events.begin(), _active_events.end(), event);
    if (it != _active_events.end()) _active_events.erase(it);
  }
  _remove_events.clear();
}

// Newest first. The list only grows during the walk (removals wait for the
// next step), so indices below the starting count stay valid; the event is
// held for the call in case its last owner lets go meanwhile.
void HScheduler::StepEvents() {
  for (std::size_t i = _active_events.size(); i-- > 0;) {
    EventPtr event = _active_events[i];
    event->Update(_delta_time);
  }
}

void HScheduler::RemoveQueuedUpdatables() {
  if (_removeObjects.empty()) return;
  for (const auto& callback : _removeObjects) {
    auto it = std::find(_updateObjects.begin(), _updateObjects.end(), callback);
    if (it != _updateObjects.end()) _updateObjects.erase(it);
  }
  _removeObjects.clear();
}

void HScheduler::CallUpdatables() {
  for (std::size_t i = _updateObjects.size(); i-- > 0;) {
    Corvel::Delegate<> callback = _updateObjects[i];
    callback();
  }
}

} // namespace Halvorn
