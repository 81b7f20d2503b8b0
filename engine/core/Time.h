#pragma once
// Game time. deltaTime is the frame time scaled by timeScale; a time scale of
// 0 stops game time (waits, moves, delayed popups) while frames go on.
#include <cstdint>

namespace Corvel {

class Time {
public:
  static float deltaTime() { return _deltaTime; }
  static float unscaledDeltaTime() { return _unscaledDeltaTime; }
  static double time() { return _time; }
  static double unscaledTime() { return _unscaledTime; }
  static float timeScale() { return _timeScale; }
  static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
  static std::uint64_t frameCount() { return _frameCount; }

  // Called by the frame step with the real (or fixed) frame time.
  static void Advance(float frameSeconds);
  static void Reset();

private:
  static inline float _deltaTime = 0;
  static inline float _unscaledDeltaTime = 0;
  static inline double _time = 0;
  static inline double _unscaledTime = 0;
  static inline float _timeScale = 1;
  static inline std::uint64_t _frameCount = 0;
};

} // namespace Corvel
