/*
 * Draws the board in two passes over one grid of rows: tiles first, then the units that are not
 * gone, whose letters replace the tile characters under them. Rows are indexed by z and printed
 * from the highest down. The unit list is collected in the same pass as the letters but written
 * last, after the dinosaur's state and the session's score.
 */
#include "game/level/ZvBoardText.h"

#include <array>
#include <cmath>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "game/ZvBase.h"
#include "game/level/ZvLevelFile.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

// The larger of the x and z parts decides; a tie goes to z, so a heading of (0.7, 0, 0.7) gives
// '^', as does a zero vector.
char DinosaurLetter(const ZvMainAvatar& dinosaur) {
  Corvel::Vector3 forward = dinosaur.ForwardDirection();
  if (std::abs(forward.x) > std::abs(forward.z)) return forward.x > 0 ? '>' : '<';
  return forward.z >= 0 ? '^' : 'v';
}

// A unit's kind is the first part of its name ("Rex_4_5"), as levels build them.
std::string KindOf(const ZvMapUnit& unit) {
  const std::string& name = unit.Owner()->Name();
  // Without an underscore, find gives npos and the whole name is the kind.
  return name.substr(0, name.find('_'));
}

char UnitLetter(const ZvMapUnit& unit) {
  if (const auto* dinosaur = dynamic_cast<const ZvMainAvatar*>(&unit)) return DinosaurLetter(*dinosaur);
  if (const auto* item = dynamic_cast<const ZvMapItem*>(&unit)) {
    switch (item->itemType) {
      case eItemType::Meat: return 'm';
      case eItemType::Egg_Rescue: return 'r';
      case eItemType::Egg_Destroy: return 'd';
      default: return 'p';
    }
  }
  if (unit.UnitType() == eMapUnitType::Monster) {
    std::string kind = KindOf(unit);
    if (kind == "Rex") return 'x';
    if (kind == "Scal") return 's';
    if (kind == "Cant") return 'k';
  }
  return 'p';
}

const char* StateName(eAvatarState state) {
  // Indexed by the state's numeric value, so the order must follow eAvatarState: 7 gives "Die",
  // and 12 or more gives "?".
  static constexpr std::array<const char*, 12> kNames = {"Unknown", "Idle", "Move", "Jump", "Attack", "Skill",
                                                         "Hit", "Die", "Rescue", "Destroy", "Ignore", "Clean"};
  auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : "?";
}

} // namespace

std::string ZvBoardText::Render(const ZvStageGameMap& board) {
  std::array<std::string, ZvBase::TileCountZ> rows;
  for (int z = 0; z < ZvBase::TileCountZ; ++z) {
    for (int x = 0; x < ZvBase::TileCountX; ++x) {
      const ZvTileMap* tile = board.GetTileMap(x, z);
      // A missing tile still adds a space, which keeps each row 9 characters long, as the write by
      // x in the unit pass needs.
      rows[static_cast<std::size_t>(z)] += tile ? ZvLevelFile::TileCharacter(tile->TileType) : ' ';
    }
  }
  std::ostringstream units;
  for (ZvMapUnit* unit : board.AllUnits()) {
    if (unit->IsGone()) continue;
    int x = unit->TileX();
    int z = unit->TileZ();
    // A Rex at 9x4 is off the grid: it gets no letter but still appears in the list. Of two units
    // on one tile, the later one's letter stays.
    bool onBoard = x >= 0 && x < ZvBase::TileCountX && z >= 0 && z < ZvBase::TileCountZ;
    if (onBoard) rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = UnitLetter(*unit);
    if (!dynamic_cast<ZvMainAvatar*>(unit)) units << ' ' << KindOf(*unit) << ' ' << x << 'x' << z;
  }
  std::ostringstream out;
  out << "  012345678\n";
  for (int z = ZvBase::TileCountZ - 1; z >= 0; --z) out << z << ' ' << rows[static_cast<std::size_t>(z)] << '\n';
  if (const ZvMainAvatar* dinosaur = board.MainAvatar()) {
    out << "dinosaur: " << StateName(dinosaur->ActionState()) << " at " << dinosaur->TileX() << 'x'
        << dinosaur->TileZ() << '\n';
  }
  out << "score: " << ZvNetDataCenter::Score << ", meat: " << ZvNetDataCenter::GameItemCount_Meat << '\n';
  out << "units:" << units.str() << '\n';
  return out.str();
}

} // namespace Halvorn::Zarvo
