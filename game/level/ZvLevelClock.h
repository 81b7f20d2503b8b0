#pragma once
// The elapsed time of the level being played: whole minutes and the seconds
// of the current minute, one value that the information line formats, the
// result popups show and the stars are counted from. It runs while the
// pupil builds the program (Pause) and while it plays (Playing), and stands
// still in Result and PopUp. When the seconds reach 60 the minute is
// carried at once and what is over it stays in the seconds, so F1's thirty
// seconds count whole late in a minute too, and the text never reads 60.
// The main-game scene owns the clock of the level being played and is the
// only one to advance it.
#include <cstdint>

#include "session/eGameState.h"

namespace Halvorn::Zarvo {

class ZvLevelClock {
public:
  ZvLevelClock() = default;
  // A clock that already shows `minutes` and `seconds` (whole minutes in
  // the seconds are carried).
  ZvLevelClock(std::int32_t minutes, float seconds);

  // Whether the clock runs while the game is in `state`.
  static bool RunsIn(eGameState state) { return state == eGameState::Pause || state == eGameState::Playing; }

  // One frame of the level, counted only in the states the clock runs in
  // (the session's game state).
  void Advance(float frameSeconds);
  // Time added whatever the state: F1's penalty.
  void AddSeconds(float seconds);

  std::int32_t Minutes() const { return _minutes; }
  // The whole seconds of the current minute, 0 to 59.
  std::int32_t Seconds() const { return static_cast<std::int32_t>(_seconds); }
  // The seconds of the current minute with their fraction.
  float GameTimer() const { return static_cast<float>(_seconds); }
  // Stars a clear earns now (ZvNetDataCenter::StarCount).
  std::int32_t Stars() const;

  friend bool operator==(const ZvLevelClock&, const ZvLevelClock&) = default;

private:
  std::int32_t _minutes = 0;
  // Kept in double: 3,600 frames of 1/60 s then make exactly one minute,
  // where a float sum falls short and carries a frame late.
  double _seconds = 0.0;
};

} // namespace Halvorn::Zarvo
