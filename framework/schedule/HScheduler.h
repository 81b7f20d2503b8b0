#pragma once
// The framework's per-frame driver of timed events: one-shot calls after a
// delay, repeating calls, per-frame callbacks, and the way back to the main
// thread for asynchronous work. It lives on its own scene object
// ("HScheduler", kept across engine scene loads) and steps in its Update.
//
// Each step walks the active events from the newest to the oldest, so events
// scheduled in one frame run in the reverse order of scheduling; events made
// during the walk are first stepped next frame. A callback that throws ends
// the step (the engine logs it); the rest of the walk runs next frame.
//
//   HScheduler::Instance().Schedule(0.5f, [] { … });         once, in half a second
//   HScheduler::Instance().Repeat(1.0f, &Tick, 3);           every second, Tick(3)
//   co_await HScheduler::WaitMainThread();                  (in a task)
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Delegate.h"
#include "framework/schedule/HAwaitExtensions.h"
#include "framework/schedule/HLogger.h"
#include "framework/schedule/HScheduledEvent.h"
#include "framework/schedule/HScheduledEventInst.h"
#include "framework/schedule/WaitForMainThread.h"

namespace Halvorn {

class HScheduler : public Corvel::Behaviour {
public:
  using EventPtr = std::shared_ptr<HScheduledEvent>;

  // The active scheduler of the scene, created on first use.
  static HScheduler& Instance();

  const std::vector<EventPtr>& ActiveEvents() const { return _active_events; }
  const std::vector<EventPtr>& RemoveEvents() const { return _remove_events; }
  float DeltaTime() const { return _delta_time; }
  // Kept for callers that read it back; no step uses it.
  float TimeScale() const { return _global_time_scale; }
  void SetTimeScale(float scale) { _global_time_scale = scale; }

  // A one-shot event of duration `delay`, running at once; `args` (up to
  // seven) are copied now and passed to `callback` on the call.
  template <class F, class... A>
  EventPtr Schedule(float delay, F&& callback, A&&... args);
  // A repeating event of period `delay`, running at once. A period of 0 or
  // less warns, calls `callback` once at once and returns null.
  template <class F, class... A>
  EventPtr Repeat(float delay, F&& callback, A&&... args);
  // Queues the event for removal at the next step when it stands in the
  // active list (its running flag stays as it is); clears the caller's
  // pointer in every case.
  static void Cancel(EventPtr& scheduledEvent);

  // Awaitables for tasks: continue on the main thread after `duration`
  // seconds, or without delay. WaitMainThread makes sure the scheduler
  // exists; a worker thread may call it only once the main thread has made
  // the scheduler, since a worker must not create scene objects.
  static WaitForMainThread Wait(float duration);
  static WaitForMainThread WaitMainThread();

  // Per-frame callbacks, called after the events, newest first. A cancel
  // takes effect at the next step's removal point.
  void AddUpdatable(Corvel::Delegate<> callback);
  void CancelUpdatable(const Corvel::Delegate<>& callback);

  static void AddMainThreadCommand(std::function<void()> fun);
  // At once on the main thread; from any other thread posted to the main
  // thread's queue.
  static void RunOnCorvelScheduler(std::function<void()> action);

protected:
  void Update() override;

private:
  friend class HScheduledEvent;

  template <class F, class... A>
  EventPtr MakeEvent(float delay, F&& callback, A&&... args);
  void RemoveQueuedEvents();
  void StepEvents();
  void RemoveQueuedUpdatables();
  void CallUpdatables();

  static inline Corvel::Ref<HScheduler> _instance;
  static inline std::recursive_mutex _syncobj;

  std::vector<EventPtr> _active_events;
  std::vector<EventPtr> _remove_events;
  std::vector<Corvel::Delegate<>> _updateObjects;
  std::vector<Corvel::Delegate<>> _removeObjects;
  float _delta_time = 0;
  float _global_time_scale = 1;
};

// ----- templates

template <class F, class... A>
HScheduler::EventPtr HScheduler::MakeEvent(float delay, F&& callback, A&&... args) {
  using Event = HScheduledEventInst<std::decay_t<A>...>;
  static_assert(std::is_invocable_v<std::decay_t<F>&, std::decay_t<A>&...>,
                "the callback does not take the arguments given");
  return std::make_shared<Event>(this, delay, typename Event::ActionType(std::forward<F>(callback)),
                                 std::forward<A>(args)...);
}

template <class F, class... A>
HScheduler::EventPtr HScheduler::Schedule(float delay, F&& callback, A&&... args) {
  EventPtr event = MakeEvent(delay, std::forward<F>(callback), std::forward<A>(args)...);
  event->Play();
  return event;
}

template <class F, class... A>
HScheduler::EventPtr HScheduler::Repeat(float delay, F&& callback, A&&... args) {
  if (delay <= 0) {
    HLogger::WriteWarning("[Warning] Repeat Delay is Zero. Function Call Just Once.");
    std::invoke(std::forward<F>(callback), std::forward<A>(args)...);
    return nullptr;
  }
  EventPtr event = MakeEvent(delay, std::forward<F>(callback), std::forward<A>(args)...);
  event->Repeat();
  return event;
}

} // namespace Halvorn
