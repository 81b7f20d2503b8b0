// Level checker figures: the wall time of `zarvo-run --all` with a worker
// process per core (every level against its reference solution, at each of
// the 80 start moments where a Cant walks, on every board of a level of
// several, each run stepped headless at 1/60 s as fast as the machine
// allows; target: 10 s or less), and the
// median time of one run of a level's reference in process (Play pressed
// at once), through the same main-game scene run.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelSet.h"
#include "game/scene/ZvMainGameRun.h"

using namespace Halvorn::Zarvo;

namespace {

// zarvo-run's default seed, so that both figures time the same runs.
constexpr std::uint32_t kSeed = 1;

std::string SolutionOf(int stage, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/Level%02d-%02d.Pyx", stage, level);
  return std::string(ZARVO_SOLUTIONS) + name;
}

// The whole checker as a teacher runs it, its report thrown away.
void AllLevels() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const std::string command = std::string("'") + ZARVO_RUN + "' --all --jobs " + std::to_string(cores) +
                              " --solutions '" + ZARVO_SOLUTIONS + "' >/dev/null";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "levels_bench: zarvo-run --all did not pass\n");
}

double LevelCheckMedianMs() {
  Corvel::Log::SetConsoleEnabled(false);
  std::vector<double> took;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    for (int level = 1; level <= kLevelsPerStage; ++level) {
      took.push_back(ZarvoBench::BestOf(3, [&] {
        Corvel::World world;
        Corvel::RegisterEngineTypes();
        RegisterGameTypes();
        ZvMainGameRun::Run(stage, level, ZvMainGameRun::FromFile(SolutionOf(stage, level)),
                           ZvMainGameRun::kDefaultMaxSeconds, kSeed);
      }));
    }
  }
  Corvel::Log::SetConsoleEnabled(true);
  std::nth_element(took.begin(), took.begin() + static_cast<long>(took.size() / 2), took.end());
  return took[took.size() / 2] * 1000.0;
}

} // namespace

int main() {
  ZarvoBench::Print("all_levels_check_s", ZarvoBench::BestOf(3, AllLevels), "s");
  ZarvoBench::Print("level_check_ms_median", LevelCheckMedianMs(), "ms");
  return 0;
}
