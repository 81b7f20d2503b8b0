#pragma once
// The mark a failed run leaves on the board: a red disc on the tile where
// the run ended and a red cone over it pointing down, high enough to show
// above the dinosaur and the monsters. It lives under the board, so it goes
// when the level opens again.
#include "game/level/ZvFailReason.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

class ZvStageGameMap;

class ZvFailedTileMark {
public:
  static constexpr const char* kName = "FailedTileMark";

  // Places the mark for `failure` (replacing any earlier one); none for a
  // failure without a reason.
  static Corvel::SceneObject* Place(ZvStageGameMap& board, const ZvFailure& failure);
  // The board's mark, or none.
  static Corvel::SceneObject* Find(const ZvStageGameMap& board);
};

} // namespace Halvorn::Zarvo
