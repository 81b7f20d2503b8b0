#pragma once
// The end of a run, decided once per frame after the board's units have
// moved: a program that has finished clears the level when the dinosaur
// stands on the goal and fails it otherwise; a dead dinosaur stops the
// program and fails the level. The first outcome switches the game state to
// Result, so a run ends once. The main-game scene calls Check from its
// board's frame step; the headless level checker calls it after each frame.
#include <cstdint>

class Pyx_ExecutionManager;

namespace Halvorn::Zarvo {

class ZvMainAvatar;
class ZvStageGameMap;

enum class eLevelOutcome : std::int32_t { Running = 0, Clear = 1, Fail = 2, Death = 3 };

const char* LevelOutcomeName(eLevelOutcome outcome);

class ZvLevelEndCheck {
public:
  // Running while the run goes on (or is already over). `execution` is the
  // program's execution manager, stopped when the dinosaur dies.
  static eLevelOutcome Check(const ZvStageGameMap& board, ZvMainAvatar& dinosaur, Pyx_ExecutionManager& execution);
};

// The level's elapsed time as the main-game window keeps it: whole minutes
// here, seconds in ZvNetDataCenter::GameTimer, carried when they reach 60
// (dropping the fraction, as the window's clock does). It runs while the
// pupil builds the program and while it plays, and stands still after.
class ZvLevelClock {
public:
  void Advance(float frameSeconds);
  std::int32_t Minutes() const { return _minutes; }
  // Stars a clear earns now.
  std::int32_t Stars() const;

private:
  std::int32_t _minutes = 0;
};

} // namespace Halvorn::Zarvo
