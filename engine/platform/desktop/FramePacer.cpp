#include "engine/platform/desktop/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/log/Log.h"

namespace Corvel::Desktop {

void FramePacer::Start(bool vsync, int cap, int refreshRate) {
  _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  _cap = cap;
  _refreshRate = refreshRate > 0 ? refreshRate : 60;
  _capping = !vsync && cap > 0;
  _probeFrames = vsync && cap > 0 ? kVsyncProbeFrames : 0;
  _unchangedFrames = 0;
  _last = Now();
  _lastInput = _last;
}

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / _frequency; }

float FramePacer::NextFrame(FrameOutcome outcome) {
  _unchangedFrames = outcome == FrameOutcome::Unchanged ? _unchangedFrames + 1 : 0;
  double period = Period(outcome);
  bool calm = outcome == FrameOutcome::ChangedLittle && Now() - _lastInput > kCalmAfterSeconds;
  if (calm) period = std::max(period, 1.0 / kCalmFramesPerSecond);
  if (period > 0) SleepUntil(_last + period, IsIdle() || calm);
  double now = Now();
  double seconds = now - _last;
  _last = now;
  // Frames that skipped the swap say nothing of whether the swap waits.
  if (_probeFrames > 0 && outcome != FrameOutcome::Unchanged && !calm) ProbeVsync(seconds);
  return seconds > kMaxFrameTime ? kMaxFrameTime : static_cast<float>(seconds);
}

// The least time from one frame's start to the next; 0 leaves the pace to
// the swap.
double FramePacer::Period(FrameOutcome outcome) {
  if (IsIdle()) return 1.0 / kIdleFramesPerSecond;
  if (_capping) return 1.0 / _cap;
  if (outcome == FrameOutcome::Unchanged) return 1.0 / (_cap > 0 ? _cap : _refreshRate);
  return 0;
}

// The thread sleeps to the microsecond rather than spinning out the last
// millisecond, which on a two-core machine took a tenth of one. An idle
// wait ends early when an event comes, so input is never kept waiting.
void FramePacer::SleepUntil(double until, bool wakeOnEvent) {
  for (double now = Now(); now < until; now = Now()) {
    double left = until - now;
    if (wakeOnEvent && left > 0.002) {
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>((left - 0.001) * 1000.0)) == 1) return;
      continue;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

// Frames at more than twice the display's rate mean the swap did not wait.
// The middle frame decides, not the average: the first frames of a game
// load pictures and compile shaders, and their stalls would pass for waits.
void FramePacer::ProbeVsync(double frameSeconds) {
  _probeSeconds[static_cast<std::size_t>(kVsyncProbeFrames - _probeFrames)] = frameSeconds;
  if (--_probeFrames > 0) return;
  std::array<double, kVsyncProbeFrames> sorted = _probeSeconds;
  std::nth_element(sorted.begin(), sorted.begin() + kVsyncProbeFrames / 2, sorted.end());
  if (sorted[kVsyncProbeFrames / 2] < 0.5 / _refreshRate) {
    _capping = true;
    Log::Info("Window: vsync does not wait here; frames are capped at {0} per second", _cap);
  }
}

} // namespace Corvel::Desktop
