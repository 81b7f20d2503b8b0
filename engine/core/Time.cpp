/*
 * Adds each frame's seconds to unscaled time and, multiplied by the time scale, to game time.
 */
#include "engine/core/Time.h"

namespace Corvel {

void Time::Advance(float frameSeconds) {
  _unscaledDeltaTime = frameSeconds;
  _deltaTime = frameSeconds * _timeScale;
  _unscaledTime += frameSeconds;
  _time += _deltaTime;
  ++_frameCount;
}

void Time::Reset() {
  _deltaTime = 0;
  _unscaledDeltaTime = 0;
  _time = 0;
  _unscaledTime = 0;
  _timeScale = 1;
  _frameCount = 0;
}

} // namespace Corvel
