#pragma once
// The walk of a level's reference run, as the hint compares with it: where
// the dinosaur starts and its tile and facing at each command block's end,
// for each start moment at which the walk is different (a program that
// looks for a Cant before it moves waits more or less, and may take
// another way). zarvo-run writes these from the reference solutions; a
// test proves the files are what the solutions play today. The reference
// program itself is not part of the game.
//
//   # Level 1-4: the reference run's walk at each start moment.
//   cycle 0.00
//   moment 0.00
//   pose 1 1 Up
//   pose 1 3 Up
//   pose 1 3 Right
//
// "cycle" is one round of the longest Cant route in seconds (0 without a
// Cant); each "moment" starts the walk of the runs whose Play is pressed
// that many seconds into the round, until the next moment.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/run/ZvTracePose.h"

namespace Halvorn::Zarvo {

struct ZvReferenceRoute {
  struct Walk {
    double moment = 0.0;
    std::vector<ZvTracePose> poses;
  };

  double cycle = 0.0;
  // In order of their moments, the first at 0.
  std::vector<Walk> walks;

  // The walk of a run whose Play was pressed `secondsBeforePlay` after the
  // level opened; empty when there is none.
  const std::vector<ZvTracePose>& For(double secondsBeforePlay) const;

  std::string Text(const std::string& title) const;
  // The route, or the first fault with its line.
  static std::optional<ZvReferenceRoute> Parse(const std::string& text, std::string& fault);

  // "08. Routes/LevelSS-LL" under the resource store's root, with ".vN"
  // before ".route" for board variant N above 0.
  static std::filesystem::path FileOf(int stage, int level, int variant = 0);
  // The level's route; none when it has no file or the file is bad (logged).
  static std::optional<ZvReferenceRoute> Load(int stage, int level, int variant = 0);
};

} // namespace Halvorn::Zarvo
