#pragma once
// zarvo-run's checker modes: one program on one level, reported as a line
// or one JSON object (exit 0 on a clear, 1 otherwise, 2 when the level or
// the program cannot be read), and every level against its reference
// solution, one line per level and a summary (exit 0 when every level
// clears with three stars). On a level with Cants the program is played
// once for each of kStartMoments moments of pressing Play spread over one
// round of the Cants' route, on every board of the level (its variants),
// and the level's result is the worst run's. Programs play in the main-game scene itself
// (ZvMainGameRun.h): the level's blocks in the palette, the program on the
// canvas, Play and the scene's end check. The random block is seeded for
// every run, with kDefaultSeed unless told otherwise, so that a check says
// the same each time it is made.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/zarvo-run/LevelRun.h"
#include "app/zarvo-run/TraceOutput.h"
#include "game/scene/ZvMainGameRun.h"

namespace ZarvoRun {

inline constexpr std::uint32_t kDefaultSeed = 1;
// Where Cants walk, the moments at which Play is pressed in one round of
// the longest route.
inline constexpr int kStartMoments = 80;

struct CheckOptions {
  LevelChoice level;
  std::filesystem::path program;
  bool json = false;
  float maxSeconds = Halvorn::Zarvo::ZvMainGameRun::kDefaultMaxSeconds;
  std::uint32_t seed = kDefaultSeed;
  // Worker processes for the start moments (RunWorkers.h).
  int jobs = 1;
  // The one board to check (from 1); every board of the level when none.
  std::optional<int> variant;
  // What of the reported run's trace to print (TraceOutput.h).
  TraceWanted wanted;
  // One run with Play pressed this many game seconds after the level
  // opened, instead of every start moment.
  std::optional<float> startMoment;
};

// The runs of one program on one level, Play pressed at once first.
struct LevelCheck {
  std::vector<Halvorn::Zarvo::ZvLevelCheckResult> runs;
  // The level's result: invalid before death before fail before timeout
  // before clear, then fewer stars, then the longer run.
  const Halvorn::Zarvo::ZvLevelCheckResult& Worst() const;
  int Clears() const;
  // The worst run on each board, in board order, and the runs on one.
  std::vector<Halvorn::Zarvo::ZvLevelCheckResult> WorstOfEachVariant() const;
  int RunsOn(int variant) const;
};

int RunCheck(const CheckOptions& options);

// Every run of one program on every board of a level (or on the one
// asked for): Play pressed at once, and where Cants walk, at
// kStartMoments moments spread over one round of the longest route, or at
// the one moment asked for. The first error ends the check.
std::variant<LevelCheck, Halvorn::Zarvo::ZvLevelCheckError> CheckEveryBoard(LevelChoice choice,
                                                                            const std::filesystem::path& program,
                                                                            float maxSeconds, std::uint32_t seed,
                                                                            int jobs, std::optional<int> onlyVariant,
                                                                            std::optional<float> startMoment = {});

// A level's reference solution: "LevelSS-LL.Pyx" in `solutions`.
std::filesystem::path SolutionFile(const std::filesystem::path& solutions, int stage, int level);

// Every level against its reference solution (SolutionFile).
int RunAll(const std::filesystem::path& solutions, float maxSeconds, std::uint32_t seed = kDefaultSeed, int jobs = 1);

} // namespace ZarvoRun
