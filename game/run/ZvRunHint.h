#pragma once
// The hint after a failed run: the pupil's run, command block by command
// block (ZvRunTrace), laid beside the level's reference run on the same
// board and start moment, both as the walk of tiles and facings they make.
// A move of n tiles counts as n steps, so a pupil's three moves of one
// follow a reference's move of three. The hint names the first block whose
// step leaves the reference's walk, and the tile where the walks part.
// When the pupil's walk goes on well past that point, it is a route of its
// own and the runs cannot be compared: the hint then says what happened and
// where, and does not guess. The reference is only ever a list of tiles
// and facings; its program is never shown.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/ZvFailReason.h"
#include "game/run/ZvTraceEntry.h"
#include "game/run/ZvTracePose.h"

namespace Halvorn::Zarvo {

enum class eHintKind : std::int32_t {
  // A block's step left the reference's walk.
  Departs = 0,
  // The walk so far is the reference's; the program ended too soon.
  Short = 1,
  // The walk is the reference's, and the run failed on it (a Cant met, a
  // fire walked into rather than jumped).
  FailedOnPath = 2,
  // A route of the pupil's own: what happened, not where it went wrong.
  OtherRoute = 3,
  // No block moved the dinosaur at all.
  NoCommands = 4,
  // The level has no reference run to compare with.
  NoReference = 5,
};

struct ZvRunHint {
  eHintKind kind = eHintKind::NoReference;
  // The pupil's trace entry the hint names, -1 for none.
  int entry = -1;
  std::string block;
  std::string path;
  // The tile to mark on the board.
  std::int32_t tileX = 0;
  std::int32_t tileZ = 0;
  // One short line for the pupil.
  std::string line;

  // "departs", "short", "failed_on_path", "other_route", "no_commands",
  // "no_reference".
  const char* KindName() const;

  // `reference` is the reference run's walk: where it starts, then the
  // pose at each of its command blocks' ends.
  static ZvRunHint Compare(const std::vector<ZvTraceEntry>& pupil, const std::vector<ZvTracePose>& reference,
                           const ZvFailure& failure);
  static ZvRunHint WithoutReference();
};

} // namespace Halvorn::Zarvo
