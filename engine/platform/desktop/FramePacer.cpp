/*
 * Measures the time between frames and, while capping, first waits until the next frame is due.
 * Start must run before NextFrame, since it sets the frequency that Now divides by. With both
 * vsync and a cap, the first frames are timed, and capping switches on if they come too fast.
 */
#include "engine/platform/desktop/FramePacer.h"

#include <SDL.h>

#include "engine/log/Log.h"

namespace Corvel::Desktop {

void FramePacer::Start(bool vsync, int cap, int refreshRate) {
  _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  _cap = cap;
  _refreshRate = refreshRate > 0 ? refreshRate : 60;
  _capping = !vsync && cap > 0;
  _probeFrames = vsync && cap > 0 ? kVsyncProbeFrames : 0;
  _probeSeconds = 0;
  _last = Now();
}

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / _frequency; }

float FramePacer::NextFrame() {
  double now = Now();
  if (_capping) {
    double until = _last + 1.0 / _cap;
    // SDL_Delay sleeps whole milliseconds; the rest is a short spin.
    while (now < until) {
      double left = until - now;
      // With 10 ms left this sleeps 9 and keeps one back, as a sleep may overrun; the last 2 ms
      // are spun.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
      now = Now();
    }
  }
  double seconds = now - _last;
  _last = now;
  if (_probeFrames > 0) ProbeVsync(seconds);
  return seconds > kMaxFrameTime ? kMaxFrameTime : static_cast<float>(seconds);
}

// Frames at more than twice the display's rate mean the swap did not wait.
void FramePacer::ProbeVsync(double frameSeconds) {
  _probeSeconds += frameSeconds;
  if (--_probeFrames > 0) return;
  double average = _probeSeconds / kVsyncProbeFrames;
  // At 60 Hz the limit is 0.5 / 60, about 8.3 ms on average.
  if (average < 0.5 / _refreshRate) {
    _capping = true;
    Log::Info("Window: vsync does not wait here; frames are capped at {0} per second", _cap);
  }
}

} // namespace Corvel::Desktop
