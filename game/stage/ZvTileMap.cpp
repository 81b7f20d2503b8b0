/*
 * Answers grid questions from the object's current world position through ZvBase. The board lies
 * flat, so world z is what goes through ZvBase's tile Y conversion, and snapping turns the two
 * indices back into a position.
 */
#include "game/stage/ZvTileMap.h"

#include "engine/core/Transform.h"
#include "game/ZvBase.h"

namespace Halvorn::Zarvo {

std::int32_t ZvTileMap::TileX() const { return ZvBase::ToIndex(ZvBase::WorldToTileX(Position().x)); }

std::int32_t ZvTileMap::TileZ() const { return ZvBase::ToIndex(ZvBase::WorldToTileY(Position().z)); }

Corvel::Vector3 ZvTileMap::TilePosition() const { return ZvBase::WorldToTile(Position()); }

eTileState ZvTileMap::State() const { return TileType == eTileMapType::Road ? eTileState::Path : eTileState::Empty; }

void ZvTileMap::SnapTileMap() { SetPosition(ZvBase::TileToWorld(TileX(), TileZ())); }

void ZvTileMap::Reset() {
  TileType = eTileMapType::Block;
  MoveDirection = eMoveDirection::None;
}

} // namespace Halvorn::Zarvo
