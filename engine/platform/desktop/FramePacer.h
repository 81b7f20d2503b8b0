#pragma once
// Keeps the frame rate and measures the frame time fed to the frame step.
// With vsync the swap waits for the display; where the driver accepts vsync
// but does not wait (offscreen drivers, some virtual machines) or refuses
// it, the pacer sleeps to the frame cap instead. A frame that drew nothing
// (the picture had not changed) did not wait in a swap, so the pacer sleeps
// it to the cap; after a run of such frames the screen is idle and frames
// come only kIdleFramesPerSecond times a second, or at once when an event
// (a key, the pointer, the window) arrives. Frames where only a few meshes
// moved come kCalmFramesPerSecond times a second once nobody has touched
// anything for kCalmAfterSeconds, unless the game asks for every frame
// (FramePace.h).
#include <array>
#include <cstdint>

namespace Corvel::Desktop {

// ChangedLittle: drawn, and only a few meshes had moved.
enum class FrameOutcome : int { Drawn = 0, Unchanged = 1, ChangedLittle = 2 };

class FramePacer {
public:
  // Frames stepped per second while nothing changes: timers and the level
  // clock still move on, and a change that no input caused (a routine's
  // wait ending) shows within a twentieth of a second.
  static constexpr int kIdleFramesPerSecond = 20;
  // Unchanged frames in a row before the screen counts as idle, so that a
  // motion that holds still for a frame or two keeps its pace.
  static constexpr int kIdleAfterFrames = 10;
  // A small motion nobody is looking at closely (an idle dinosaur breathing)
  // runs at half the display's rate; the next touch brings the full rate back.
  static constexpr int kCalmFramesPerSecond = 30;
  static constexpr double kCalmAfterSeconds = 3.0;
  // A stall (the window dragged, the machine busy) counts as this long at
  // most, so nothing in the game leaps across the board afterwards.
  static constexpr float kMaxFrameTime = 0.1f;
  // Frames looked at before deciding that vsync does not wait.
  static constexpr int kVsyncProbeFrames = 30;

  // `cap` frames per second at most when vsync does not pace; 0 for none.
  void Start(bool vsync, int cap, int refreshRate);
  // Call once per frame after the swap: sleeps to the cap when it applies
  // and returns the seconds since the previous call.
  float NextFrame(FrameOutcome outcome = FrameOutcome::Drawn);
  bool IsCapping() const { return _capping; }
  bool IsIdle() const { return _unchangedFrames >= kIdleAfterFrames; }
  // An input event came: the pupil is here.
  void NoteInput() { _lastInput = Now(); }

private:
  double Now() const;
  double Period(FrameOutcome outcome);
  void SleepUntil(double until, bool wakeOnEvent);
  void ProbeVsync(double frameSeconds);

  double _last = 0;
  double _frequency = 1;
  int _cap = 0;
  int _refreshRate = 60;
  bool _capping = false;
  int _probeFrames = 0;
  std::array<double, kVsyncProbeFrames> _probeSeconds{};
  int _unchangedFrames = 0;
  double _lastInput = 0;
};

} // namespace Corvel::Desktop
