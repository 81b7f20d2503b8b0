#pragma once
// zarvo-run's checker modes: one program on one level, reported as a line
// or one JSON object (exit 0 on a clear, 1 otherwise, 2 when the level or
// the program cannot be read), and every level against its reference
// solution, one line per level and a summary (exit 0 when every level
// clears with three stars). Programs play in the main-game scene itself
// (ZvMainGameRun.h): the level's blocks in the palette, the program on the
// canvas, Play and the scene's end check. The random block is seeded for
// every run, with kDefaultSeed unless told otherwise, so that a check says
// the same each time it is made.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/zarvo-run/LevelRun.h"

namespace ZarvoRun {

inline constexpr std::uint32_t kDefaultSeed = 1;

struct CheckOptions {
  LevelChoice level;
  std::filesystem::path program;
  bool json = false;
  float maxSeconds = 600.0f;
  std::uint32_t seed = kDefaultSeed;
};

int RunCheck(const CheckOptions& options);

// Reference solutions are "LevelSS-LL.Pyx" in `solutions`.
int RunAll(const std::filesystem::path& solutions, float maxSeconds, std::uint32_t seed = kDefaultSeed);

} // namespace ZarvoRun
