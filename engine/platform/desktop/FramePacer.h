#pragma once
// Keeps the frame rate and measures the frame time fed to the frame step.
// With vsync the swap waits for the display; where the driver accepts vsync
// but does not wait (offscreen drivers, some virtual machines) or refuses
// it, the pacer sleeps to the frame cap instead.
#include <cstdint>

namespace Corvel::Desktop {

class FramePacer {
public:
  // A stall (the window dragged, the machine busy) counts as this long at
  // most, so nothing in the game leaps across the board afterwards.
  static constexpr float kMaxFrameTime = 0.1f;
  // Frames looked at before deciding that vsync does not wait.
  static constexpr int kVsyncProbeFrames = 30;

  // `cap` frames per second at most when vsync does not pace; 0 for none.
  void Start(bool vsync, int cap, int refreshRate);
  // Call once per frame after the swap: sleeps to the cap when it applies
  // and returns the seconds since the previous call.
  float NextFrame();
  bool IsCapping() const { return _capping; }

private:
  double Now() const;
  void ProbeVsync(double frameSeconds);

  double _last = 0;
  double _frequency = 1;
  int _cap = 0;
  int _refreshRate = 60;
  bool _capping = false;
  int _probeFrames = 0;
  double _probeSeconds = 0;
};

} // namespace Corvel::Desktop
