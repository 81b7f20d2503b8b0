/*
 * Drives one scheduled event, made on the first Play and reused afterwards, whose expiry calls
 * Finish.
 */
#include "framework/schedule/HEventTimer.h"

#include "engine/core/SceneObject.h"
#include "engine/event/Delegate.h"
#include "framework/event/HEventHandler.h"
#include "framework/schedule/HScheduler.h"

namespace Halvorn {

void HEventTimer::Play() {
  if (!_scheduledEvent) {
    // A delegate, not a bare pointer: a timer destroyed meanwhile is not called.
    _scheduledEvent = HScheduler::Instance().Schedule(Duration, Corvel::Delegate<>(this, &HEventTimer::Finish));
    return;
  }
  // Reset leaves the event paused at time zero, so the Play below really starts it, even if it was
  // still running.
  _scheduledEvent->Reset(Duration);
  _scheduledEvent->Play();
}

void HEventTimer::Pause() {
  if (_scheduledEvent) _scheduledEvent->Pause();
}

void HEventTimer::Resume() {
  if (_scheduledEvent) _scheduledEvent->Resume();
}

void HEventTimer::Stop() {
  if (!_scheduledEvent) return;
  _scheduledEvent->Pause();
  _scheduledEvent->SetTime(0);
}

void HEventTimer::Finish() {
  // Stopping first lets a handler of the event call Play again without having it undone.
  Stop();
  HEventHandler::ExecuteEvent(Owner(), EventName);
}

} // namespace Halvorn
