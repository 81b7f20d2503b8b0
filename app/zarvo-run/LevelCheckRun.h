#pragma once
// zarvo-run's checker modes: one program on one level, reported as a line
// or one JSON object (exit 0 on a clear, 1 otherwise, 2 when the level or
// the program cannot be read), and every level against its reference
// solution, one line per level and a summary (exit 0 when every level
// clears with three stars). Programs play in the main-game scene itself
// (ZvMainGameRun.h): the level's blocks in the palette, the program on the
// canvas, Play and the scene's end check; the board-only run
// (ZvLevelCheck.h) stays for comparison.
#include <filesystem>
#include <string>

#include "app/zarvo-run/LevelRun.h"

namespace ZarvoRun {

enum class eCheckRun : int { Scene = 0, Board = 1 };

struct CheckOptions {
  LevelChoice level;
  std::filesystem::path program;
  bool json = false;
  float maxSeconds = 600.0f;
  eCheckRun run = eCheckRun::Scene;
};

int RunCheck(const CheckOptions& options);

// Reference solutions are "LevelSS-LL.Pyx" in `solutions`.
int RunAll(const std::filesystem::path& solutions, float maxSeconds, eCheckRun run = eCheckRun::Scene);

} // namespace ZarvoRun
