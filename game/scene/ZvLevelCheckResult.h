#pragma once
// What one headless run of a program on a level found (ZvMainGameRun.h),
// or why the run could not be made. zarvo-run prints it as a line or as
// one JSON object; the tests and the benchmarks read its fields.
#include <optional>
#include <string>
#include <vector>

#include "game/level/ZvFailReason.h"
#include "game/level/ZvLevelEndCheck.h"
#include "game/run/ZvTraceEntry.h"

namespace Halvorn::Zarvo {

struct ZvLevelCheckResult {
  int stage = 0;
  int level = 0;
  // Running here means the game-time limit ended the run.
  eLevelOutcome outcome = eLevelOutcome::Running;
  // Why a run that did not clear ended (OutOfTime when the limit ended it);
  // None for a clear.
  eFailReason reason = eFailReason::None;
  int tileX = 0;
  int tileZ = 0;
  // "Up" (+z), "Down", "Left" (-x) or "Right", as level files write it.
  std::string facing;
  float gameSeconds = 0.0f;
  int frames = 0;
  int stars = 0;
  int codingBlockCount = 0;
  int programBlocks = 0;
  int score = 0;
  // Meat picked up, and placed on the board as the level says.
  int meatTaken = 0;
  int meatPlaced = 0;
  // Kinds of the program's blocks that the level's block set does not offer.
  std::vector<std::string> outsideBlocks;
  // The largest number the level's block set lets a pupil type, if any, and
  // the numbers the program typed above it, in block order.
  // They were brought down to it before Play, as typing them would have.
  std::optional<int> largestNumber;
  std::vector<std::string> numbersAboveLargest;
  // The most blocks the level's canvas holds, if it has a budget, and the
  // blocks of the shortest program known to clear it, if its set says.
  std::optional<int> maxBlocks;
  std::optional<int> shortestProgram;
  // Game seconds the level stood open before Play was pressed (the Cants
  // walk and the clock runs meanwhile), and one round of the longest Cant
  // route on the board, 0 without a Cant.
  float secondsBeforePlay = 0.0f;
  // The board's eggs at the end: given their own action (rescued or
  // destroyed), given the other one and still there, or left alone.
  int eggsRight = 0;
  int eggsWrong = 0;
  int eggsUntouched = 0;
  float cantCycleSeconds = 0.0f;
  // The board played (from 1) and the level's boards (its variants).
  int variant = 1;
  int variantCount = 1;
  // The tile the failure happened on (ZvFailure), and the run written down
  // block by block (ZvRunTrace).
  ZvFailure failure;
  std::vector<ZvTraceEntry> trace;

  bool OverBudget() const { return maxBlocks && programBlocks > *maxBlocks; }
  // A program the game's editor would not let a pupil build: it is not played.
  bool Invalid() const { return !outsideBlocks.empty() || OverBudget(); }
  bool Cleared() const { return !Invalid() && outcome == eLevelOutcome::Clear; }
  // "clear", "fail", "death", "timeout" or "invalid".
  std::string ResultName() const {
    if (Invalid()) return "invalid";
    return outcome == eLevelOutcome::Running ? "timeout" : LevelOutcomeName(outcome);
  }
};

// A level or a program that cannot be run, with the file named.
struct ZvLevelCheckError {
  std::string what;
};

} // namespace Halvorn::Zarvo
