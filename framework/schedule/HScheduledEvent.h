#pragma once
// A timed event of the scheduler: a one-shot call after `Duration` seconds or
// a repeating call every `Duration` seconds, with its own speed factor. It is
// created paused and joins the scheduler's active list when it runs; pausing
// queues it for removal at the next step. Events are shared: the scheduler's
// lists and whoever keeps the returned pointer both hold them, so create them
// with std::make_shared (HScheduler::Schedule and Repeat do). Main thread only.
#include <memory>

#include "engine/core/Ref.h"
#include "framework/schedule/IPlayable.h"

namespace Halvorn {

class HScheduler;

class HScheduledEvent : public IPlayable, public std::enable_shared_from_this<HScheduledEvent> {
public:
  HScheduledEvent(HScheduler* scheduler, float duration);
  ~HScheduledEvent() override = default;

  bool IsPlay() const { return !_pause; }
  bool IsPause() const { return _pause; }
  bool IsRepeat() const { return _repeat; }
  float Duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  float CurrentTime() const { return _currentTime; }
  float DeltaTime() const { return _deltaTime; }
  float TimeScale() const { return _timeScale; }
  // 0 while paused.
  float RemainingTime() const { return _pause ? 0.0f : _duration - _currentTime; }

  // One-shot, then run.
  void Play() override;
  // Repeating, then run.
  void Repeat();
  // Stops running; the time accumulated so far stays.
  void Pause() override;
  // Runs again, one-shot or repeating as before.
  void Resume() override;
  // Stops running and forgets the accumulated time.
  void Stop() override;
  // Stops, forgets the time, then calls once.
  void Finish() override;
  virtual void Execute() = 0;

  // Back to a fresh paused one-shot of speed 1; the scheduler's lists are
  // not touched.
  void Reset();
  void Reset(float length);
  void ResetTime() { _currentTime = 0; }
  void SetTime(float time);
  void SetPlaySpeed(float speed) { _timeScale = speed; }

  // One step of `add_time` seconds: may call Execute (several times for a
  // repeating event in a long frame).
  void Update(float add_time);

protected:
  // HScheduler::Instance(), for constructors that take no scheduler.
  static HScheduler* DefaultScheduler();

private:
  void updateScheduler(bool pause);

  Corvel::Ref<HScheduler> _scheduler;
  bool _pause = true;
  float _duration = 0;
  float _currentTime = 0;
  float _deltaTime = 0;
  float _timeScale = 1;
  bool _repeat = false;
};

} // namespace Halvorn
