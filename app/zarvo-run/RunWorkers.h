#pragma once
// Runs of one check shared out among worker processes. A run needs the
// process to itself (one current world, one session record), so each
// worker is a fork of the checker that plays every jobs-th run in worlds
// of its own and sends each result back as one line through a pipe. With
// one job, or when a worker cannot be started, the runs play here in turn.
#include <functional>
#include <variant>
#include <vector>

#include "game/scene/ZvLevelCheckResult.h"

namespace ZarvoRun {

using RunOutcome = std::variant<Halvorn::Zarvo::ZvLevelCheckResult, Halvorn::Zarvo::ZvLevelCheckError>;

// The outcomes of run(0) … run(count - 1), in that order. A worker gives
// back what a run played (outcome, where the dinosaur ended, time, stars,
// score, meat, eggs, the moment of Play); what the program is (its blocks, the
// numbers it typed) is the caller's to fill in.
std::vector<RunOutcome> RunInWorkers(int count, int jobs, const std::function<RunOutcome(int)>& run);

} // namespace ZarvoRun
