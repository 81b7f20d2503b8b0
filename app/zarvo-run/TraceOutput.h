#pragma once
// What zarvo-run prints of a run's trace (ZvRunTrace): with --trace a line
// for each command block as it starts and as it ends, with the game time,
// tile and facing; with --hash the board's hash at each block's end; and
// the hint a failed run gets from the level's reference route, as a line or
// as JSON fields.
#include <string>

#include "game/run/ZvRunHint.h"
#include "game/scene/ZvLevelCheckResult.h"

namespace ZarvoRun {

struct TraceWanted {
  bool trace = false;
  bool hash = false;
};

// The lines, each ending in a newline; empty when nothing is wanted.
std::string TraceLines(const Halvorn::Zarvo::ZvLevelCheckResult& run, TraceWanted wanted);
// `"trace": [...]` for the JSON object, with each entry's hash when
// wanted; empty when nothing is wanted.
std::string TraceJson(const Halvorn::Zarvo::ZvLevelCheckResult& run, TraceWanted wanted);

// The hint from the level's reference route (variant 0) at the run's start
// moment; none for a run that cleared or was not played.
std::optional<Halvorn::Zarvo::ZvRunHint> HintFor(const Halvorn::Zarvo::ZvLevelCheckResult& run);
std::string HintLine(const Halvorn::Zarvo::ZvRunHint& hint);
// `"hint": {...}` or `"hint": null`.
std::string HintJson(const std::optional<Halvorn::Zarvo::ZvRunHint>& hint);

std::string JsonText(const std::string& text);

} // namespace ZarvoRun
