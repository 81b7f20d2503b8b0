/*
 * Adds up a level's time, carries full minutes and asks the session's rule for the stars.
 */
#include "game/level/ZvLevelClock.h"

#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

constexpr double kSecondsPerMinute = 60.0;

} // namespace

// Goes through AddSeconds so that 0 minutes and 90 seconds become 1 minute 30.
ZvLevelClock::ZvLevelClock(std::int32_t minutes, float seconds) : _minutes(minutes) { AddSeconds(seconds); }

void ZvLevelClock::Advance(float frameSeconds) {
  if (RunsIn(ZvNetDataCenter::GameState)) AddSeconds(frameSeconds);
}

void ZvLevelClock::AddSeconds(float seconds) {
  // Zero and negative amounts are ignored, so the clock cannot run backwards.
  if (seconds <= 0.0f) return;
  _seconds += seconds;
  while (_seconds >= kSecondsPerMinute) {
    _seconds -= kSecondsPerMinute;
    ++_minutes;
  }
}

std::int32_t ZvLevelClock::Stars() const { return ZvNetDataCenter::StarCount(_minutes, GameTimer()); }

} // namespace Halvorn::Zarvo
