#pragma once
// One tile of the board: its kind, and on the start tile the dinosaur's
// first facing. The tile's grid position comes from its world position and is
// never stored, so moving the object moves the tile. Kinds change while a
// level runs (a defeated Rex leaves road, a walking Cant marks the tile
// ahead).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/ZvBaseObject.h"
#include "game/stage/ZvStageTypes.h"

namespace Halvorn::Zarvo {

class ZvTileMap : public ZvBaseObject {
public:
  eTileMapType TileType = eTileMapType::Block;
  eMoveDirection MoveDirection = eMoveDirection::None;
  // Authored looks; the game does not read them.
  Corvel::Material BlockMaterial;
  Corvel::Material RoadMaterial;

  std::int32_t TileX() const;
  std::int32_t TileZ() const;
  // (TileX, 0, TileZ) as floats.
  Corvel::Vector3 TilePosition() const;
  // Path on a road, Empty on every other kind (start, goal and eggs too).
  eTileState State() const;

  // For level authoring: onto the grid point at height 0; back to a blank
  // block tile.
  void SnapTileMap();
  void Reset();
};

} // namespace Halvorn::Zarvo
