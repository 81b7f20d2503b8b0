/*
 * Turns the runs of each level's reference solution into files of the walks they make. WriteRoutes
 * checks one board at a time through CheckEveryBoard, RouteOf reduces the runs to distinct walks,
 * and the result is written as text. A board counts as written only after its file has been
 * flushed.
 */
#include "app/zarvo-run/RouteFiles.h"

#include <cstdio>
#include <fstream>

#include "game/level/ZvLevelSet.h"

namespace ZarvoRun {

using Halvorn::Zarvo::ZvLevelCheckError;
using Halvorn::Zarvo::ZvReferenceRoute;
using Halvorn::Zarvo::ZvTracePose;

// One run that doesn't clear, or that has no trace, leaves the whole board without a route.
std::optional<ZvReferenceRoute> RouteOf(const LevelCheck& check) {
  ZvReferenceRoute route;
  route.cycle = check.runs.empty() ? 0.0 : check.runs.front().cantCycleSeconds;
  for (const auto& run : check.runs) {
    if (!run.Cleared() || run.trace.empty()) return std::nullopt;
    // Blocks that neither move nor turn (a wait, an idle, an attack) leave
    // no step in the walk.
    std::vector<ZvTracePose> poses{run.trace.front().start};
    for (const auto& entry : run.trace) {
      // Only a change of pose is kept: entries ending at A, A, B after a start at A give the walk
      // A, B.
      if (entry.end != poses.back()) poses.push_back(entry.end);
    }
    // A moment whose walk is the one before it adds nothing.
    if (!route.walks.empty() && route.walks.back().poses == poses) continue;
    // The seconds stored are those of the first moment with this walk. Only neighbours are
    // compared, so a walk that comes back after a different one is stored again.
    route.walks.push_back({run.secondsBeforePlay, std::move(poses)});
  }
  return route;
}

int WriteRoutes(const std::filesystem::path& solutions, const std::filesystem::path& folder, std::uint32_t seed,
                int jobs) {
  std::error_code failed;
  // A failure here isn't reported by itself; it shows when the files in the folder cannot be
  // written.
  std::filesystem::create_directories(folder, failed);
  int written = 0;
  int wanted = 0;
  for (int stage = 1; stage <= Halvorn::Zarvo::kStageCount; ++stage) {
    for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) {
      const std::filesystem::path solution = SolutionFile(solutions, stage, level);
      // One route file for each board of the level.
      for (int variant = 1, boards = 1; variant <= boards; ++variant) {
        // Counted before the check, so every board that ends without a file makes the exit code 1.
        ++wanted;
        auto outcome = CheckEveryBoard({stage, level}, solution,
                                       Halvorn::Zarvo::ZvMainGameRun::kDefaultMaxSeconds, seed, jobs, variant);
        if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
          std::printf("%d-%d  no route: %s\n", stage, level, fault->what.c_str());
          // Leaves the level's remaining boards, while a board without a route or with a failed
          // write only skips to the next.
          break;
        }
        const LevelCheck& check = std::get<LevelCheck>(outcome);
        // The loop starts with a limit of one board and learns the real number from the first
        // check.
        boards = check.runs.front().variantCount;
        const auto route = RouteOf(check);
        if (!route) {
          std::printf("%d-%d  no route: the reference solution does not clear it at every start moment\n", stage,
                      level);
          continue;
        }
        // FileOf counts boards from 0, so board 1 is passed as 0; only the name is taken from its
        // path.
        const std::filesystem::path file = folder / ZvReferenceRoute::FileOf(stage, level, variant - 1).filename();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        std::string title = "Level " + std::to_string(stage) + "-" + std::to_string(level);
        if (boards > 1) title += ", board " + std::to_string(variant);
        out << route->Text(title + ": the reference run's walk at each start moment.");
        // Flushing brings out write errors still waiting in the buffer, and also catches a file
        // that never opened.
        if (!out.flush()) {
          std::printf("%d-%d  cannot write %s\n", stage, level, file.string().c_str());
          continue;
        }
        std::printf("%d-%d  %zu walks  %s\n", stage, level, route->walks.size(), file.string().c_str());
        ++written;
      }
    }
  }
  return written == wanted ? 0 : 1;
}

} // namespace ZarvoRun
