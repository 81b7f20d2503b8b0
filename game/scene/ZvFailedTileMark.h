#pragma once
// The mark a failed run leaves on the board: a red disc on the tile where
// the run ended and a red cone over it pointing down, high enough to show
// above the dinosaur and the monsters. It lives under the board, so it goes
// when the level opens again.
#include "engine/math/Color.h"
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

  // A mark of the same shape named `name` in `colour` on a tile, replacing
  // any of that name (the hint's mark), and the board's mark of a name.
  static Corvel::SceneObject* PlaceNamed(ZvStageGameMap& board, const char* name, std::int32_t tileX,
                                         std::int32_t tileZ, Corvel::Color colour);
  static Corvel::SceneObject* FindNamed(const ZvStageGameMap& board, const char* name);
};

} // namespace Halvorn::Zarvo
