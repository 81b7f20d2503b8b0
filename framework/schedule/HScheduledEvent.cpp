#include "framework/schedule/HScheduledEvent.h"

#include <algorithm>

#include "framework/schedule/HScheduler.h"

namespace Halvorn {

HScheduledEvent::HScheduledEvent(HScheduler* scheduler, float duration) : _scheduler(scheduler), _duration(duration) {}

HScheduler* HScheduledEvent::DefaultScheduler() { return &HScheduler::Instance(); }

void HScheduledEvent::Play() {
  _repeat = false;
  updateScheduler(false);
}

void HScheduledEvent::Repeat() {
  _repeat = true;
  updateScheduler(false);
}

void HScheduledEvent::Pause() { updateScheduler(true); }

void HScheduledEvent::Resume() { updateScheduler(false); }

void HScheduledEvent::Stop() {
  updateScheduler(true);
  _currentTime = 0;
}

void HScheduledEvent::Finish() {
  updateScheduler(true);
  _currentTime = 0;
  _deltaTime = 0;
  Execute();
}

void HScheduledEvent::Reset() {
  _repeat = false;
  _currentTime = 0;
  _deltaTime = 0;
  _pause = true;
  _timeScale = 1;
}

void HScheduledEvent::Reset(float length) {
  Reset();
  _duration = length;
}

void HScheduledEvent::SetTime(float time) { _currentTime = std::min(time, _duration); }

void HScheduledEvent::Update(float add_time) {
  if (_pause) return;
  _deltaTime = _timeScale * add_time;
  _currentTime += _deltaTime;
  if (!_repeat) {
    if (_currentTime >= _duration) {
      // Out of the schedule before the call, so the call may play it again.
      updateScheduler(true);
      _currentTime = 0;
      _deltaTime = 0;
      Execute();
    }
  } else if (_duration > 0) {
    // A long frame makes several calls; the remainder carries over.
    while (_currentTime >= _duration) {
      _currentTime -= _duration;
      Execute();
    }
  } else {
    Execute();
  }
}

// Running joins the active list (once); pausing queues the event for removal
// at the next step, which running again before that step takes back.
void HScheduledEvent::updateScheduler(bool pause) {
  if (pause == _pause) return;
  _pause = pause;
  HScheduler* scheduler = _scheduler.Get();
  if (!scheduler) return;
  auto& removing = scheduler->_remove_events;
  if (pause) {
    removing.push_back(shared_from_this());
    return;
  }
  auto queued = std::find_if(removing.begin(), removing.end(), [this](const auto& e) { return e.get() == this; });
  if (queued != removing.end()) removing.erase(queued);
  auto& active = scheduler->_active_events;
  if (std::none_of(active.begin(), active.end(), [this](const auto& e) { return e.get() == this; })) {
    active.push_back(shared_from_this());
  }
}

} // namespace Halvorn
