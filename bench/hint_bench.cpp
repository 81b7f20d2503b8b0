// The hint's figure: the time from 힌트 to the hint, as the button takes it
// (the level's reference route read from its file, then the pupil's trace
// laid beside it), for every level, and the worst level's printed
// (target: 50 ms or less). The pupil's run is the level's reference played
// in process with its last block's end moved one tile aside: the longest
// trace a level's failure can have, compared to its end.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelSet.h"
#include "game/run/ZvReferenceRoute.h"
#include "game/run/ZvRunHint.h"
#include "game/scene/ZvMainGameRun.h"

using namespace Halvorn::Zarvo;

namespace {

std::string SolutionOf(int stage, int level) {
  char name[64];
  std::snprintf(name, sizeof name, "/Level%02d-%02d.Pyx", stage, level);
  return std::string(ZARVO_SOLUTIONS) + name;
}

// The reference's trace with its last block ending a tile to its right.
std::vector<ZvTraceEntry> FailedCopy(int stage, int level) {
  Corvel::World world;
  Corvel::RegisterEngineTypes();
  RegisterGameTypes();
  auto run = ZvMainGameRun::Run(stage, level, ZvMainGameRun::FromFile(SolutionOf(stage, level)));
  auto* result = std::get_if<ZvLevelCheckResult>(&run);
  if (!result || result->trace.empty()) return {};
  std::vector<ZvTraceEntry> trace = result->trace;
  trace.back().end.tileX += 1;
  trace.back().ended = false;
  trace.back().cut = true;
  return trace;
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  double worst = 0.0;
  int hinted = 0;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    for (int level = 1; level <= kLevelsPerStage; ++level) {
      const std::vector<ZvTraceEntry> pupil = FailedCopy(stage, level);
      if (pupil.empty()) continue;
      const ZvFailure failure{eFailReason::OffRoad, pupil.back().end.tileX, pupil.back().end.tileZ};
      ZvRunHint hint;
      worst = std::max(worst, ZarvoBench::BestOf(5, [&] {
        const auto route = ZvReferenceRoute::Load(stage, level);
        hint = route ? ZvRunHint::Compare(pupil, route->For(0.0), failure) : ZvRunHint::WithoutReference();
      }));
      if (hint.kind != eHintKind::NoReference) ++hinted;
    }
  }
  Corvel::Log::SetConsoleEnabled(true);
  if (hinted != kStageCount * kLevelsPerStage) std::fprintf(stderr, "hint_bench: only %d levels got a hint\n", hinted);
  ZarvoBench::Print("hint_ms", worst * 1000.0, "ms");
  return 0;
}
