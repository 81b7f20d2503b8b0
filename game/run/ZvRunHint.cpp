#include "game/run/ZvRunHint.h"

#include <algorithm>
#include <cstdlib>

#include "engine/text/Translations.h"

namespace Halvorn::Zarvo {

namespace {

// After the departing block, this many more blocks that move the dinosaur
// still count as the consequence of that one mistake (a wrong turn, then
// the move that walks off the road); a longer walk is a route of its own.
constexpr int kStepsOwnedByTheMistake = 1;

struct Step {
  ZvTracePose pose;
  // The pupil's trace entry that made the step; -1 for the start.
  int entry = -1;
};

int DeltaX(const std::string& facing) { return facing == "Right" ? 1 : facing == "Left" ? -1 : 0; }
int DeltaZ(const std::string& facing) { return facing == "Up" ? 1 : facing == "Down" ? -1 : 0; }

// The steps from `from` to `to`: one per tile along the facing when the
// dinosaur went straight ahead, else the end pose alone.
void AddSteps(const ZvTracePose& from, const ZvTracePose& to, int entry, std::vector<Step>& out) {
  if (from == to) return;
  const int dx = DeltaX(to.facing);
  const int dz = DeltaZ(to.facing);
  const int ax = to.tileX - from.tileX;
  const int az = to.tileZ - from.tileZ;
  const int tiles = std::abs(ax) + std::abs(az);
  const bool ahead = from.facing == to.facing && tiles > 1 && ax == dx * tiles && az == dz * tiles;
  if (ahead) {
    for (int i = 1; i < tiles; ++i) out.push_back({{from.tileX + dx * i, from.tileZ + dz * i, to.facing}, entry});
  }
  out.push_back({to, entry});
}

std::vector<Step> Walk(const std::vector<ZvTracePose>& poses) {
  std::vector<Step> steps;
  if (poses.empty()) return steps;
  steps.push_back({poses.front(), -1});
  for (std::size_t i = 1; i < poses.size(); ++i) AddSteps(poses[i - 1], poses[i], -1, steps);
  return steps;
}

std::vector<Step> Walk(const std::vector<ZvTraceEntry>& entries) {
  std::vector<Step> steps;
  if (entries.empty()) return steps;
  steps.push_back({entries.front().start, -1});
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A copy: the steps grow under the reference.
    const ZvTracePose from = steps.back().pose;
    AddSteps(from, entries[i].end, static_cast<int>(i), steps);
  }
  return steps;
}

// The blocks after `entry` that moved or turned the dinosaur.
int MovingBlocksAfter(const std::vector<ZvTraceEntry>& entries, int entry) {
  int moving = 0;
  for (std::size_t i = static_cast<std::size_t>(entry) + 1; i < entries.size(); ++i) {
    if (entries[i].start != entries[i].end) ++moving;
  }
  return moving;
}

ZvRunHint Naming(eHintKind kind, const std::vector<ZvTraceEntry>& entries, int entry, const ZvTracePose& tile,
                 std::string line) {
  ZvRunHint hint;
  hint.kind = kind;
  hint.entry = entry;
  if (entry >= 0 && entry < static_cast<int>(entries.size())) {
    hint.block = entries[static_cast<std::size_t>(entry)].block;
    hint.path = entries[static_cast<std::size_t>(entry)].path;
  }
  hint.tileX = tile.tileX;
  hint.tileZ = tile.tileZ;
  hint.line = std::move(line);
  return hint;
}

// The failure's own words, as the retry popup says them.
std::string What(const ZvFailure& failure) { return FailReasonLine(failure.reason); }

ZvTracePose FailureTile(const ZvFailure& failure, const ZvTracePose& fallback) {
  if (failure.reason == eFailReason::None) return fallback;
  return {failure.tileX, failure.tileZ, fallback.facing};
}

} // namespace

const char* ZvRunHint::KindName() const {
  switch (kind) {
  case eHintKind::Departs: return "departs";
  case eHintKind::Short: return "short";
  case eHintKind::FailedOnPath: return "failed_on_path";
  case eHintKind::OtherRoute: return "other_route";
  case eHintKind::NoCommands: return "no_commands";
  case eHintKind::NoReference: return "no_reference";
  }
  return "no_reference";
}

ZvRunHint ZvRunHint::WithoutReference() {
  ZvRunHint hint;
  hint.kind = eHintKind::NoReference;
  hint.line = Corvel::Tr("이 판에는 견주어 볼 길이 없어요.");
  return hint;
}

ZvRunHint ZvRunHint::Compare(const std::vector<ZvTraceEntry>& pupil, const std::vector<ZvTracePose>& reference,
                             const ZvFailure& failure) {
  if (reference.empty()) return WithoutReference();
  const std::vector<Step> mine = Walk(pupil);
  const int last = static_cast<int>(pupil.size()) - 1;
  if (mine.size() <= 1) {
    const ZvTracePose at = pupil.empty() ? reference.front() : pupil.front().start;
    return Naming(eHintKind::NoCommands, pupil, last, FailureTile(failure, at),
                  Corvel::TrFormat("공룡을 움직인 블록이 없어요. {0}", Corvel::Tr(What(failure))));
  }
  const std::vector<Step> theirs = Walk(reference);
  if (mine.front().pose != theirs.front().pose) {
    return Naming(eHintKind::OtherRoute, pupil, last, FailureTile(failure, mine.back().pose),
                  Corvel::TrFormat("다른 곳에서 시작했어요. {0}", Corvel::Tr(What(failure))));
  }
  const std::size_t common = std::min(mine.size(), theirs.size());
  std::size_t part = 1;
  while (part < common && mine[part].pose == theirs[part].pose) ++part;

  if (part < mine.size()) {
    // The pupil's step `part` is off the reference's walk (or beyond its end).
    const int departing = mine[part].entry;
    const ZvTracePose& where = mine[part - 1].pose;
    if (MovingBlocksAfter(pupil, departing) <= kStepsOwnedByTheMistake) {
      return Naming(eHintKind::Departs, pupil, departing, where, Corvel::Tr("이 블록에서 길이 갈라져요."));
    }
    return Naming(eHintKind::OtherRoute, pupil, last, FailureTile(failure, mine.back().pose),
                  Corvel::TrFormat("다른 길로 갔어요. {0}", Corvel::Tr(What(failure))));
  }
  // Every step of the pupil's walk is the reference's.
  if (failure.reason == eFailReason::StoppedShort && mine.size() < theirs.size()) {
    return Naming(eHintKind::Short, pupil, last, mine.back().pose, Corvel::Tr("여기까지는 맞아요. 블록이 더 있어야 해요."));
  }
  return Naming(eHintKind::FailedOnPath, pupil, last, FailureTile(failure, mine.back().pose),
                Corvel::TrFormat("길은 맞아요. {0}", Corvel::Tr(What(failure))));
}

} // namespace Halvorn::Zarvo
