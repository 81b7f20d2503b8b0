/*
 * Converts between world positions and tile coordinates one axis at a time; the vector forms only
 * combine the per-axis ones. World to tile adds 0.5 before truncating, so 1.6 becomes 2.1 and
 * lands on tile 2. Nothing here checks the board's bounds, so a result can lie outside 0 to 8.
 */
#include "game/ZvBase.h"

#include <cmath>

namespace Halvorn::Zarvo {

float ZvBase::WorldToTileX(float worldPosX) { return std::trunc((worldPosX + 0.5f - TileStartX) / TileWidth); }

float ZvBase::WorldToTileY(float worldPosZ) { return std::trunc((worldPosZ + 0.5f - TileStartZ) / TileHeight); }

Corvel::Vector3 ZvBase::WorldToTile(Corvel::Vector3 worldPos) {
  return {WorldToTileX(worldPos.x), 0.0f, WorldToTileY(worldPos.z)};
}

float ZvBase::TileToWorldX(float tileX) { return TileWidth * tileX - TileStartX; }

float ZvBase::TileToWorldZ(float tileZ) { return TileHeight * tileZ - TileStartZ; }

Corvel::Vector3 ZvBase::TileToWorld(Corvel::Vector3 tilePos) {
  return {TileToWorldX(tilePos.x), kUnitHeight, TileToWorldZ(tilePos.z)};
}

Corvel::Vector3 ZvBase::TileToWorld(std::int32_t tileX, std::int32_t tileZ) {
  return {TileToWorldX(static_cast<float>(tileX)), 0.0f, TileToWorldZ(static_cast<float>(tileZ))};
}

std::int32_t ZvBase::ToIndex(float tileCoordinate) {
  // Far-off positions (a unit flung away) must not overflow the conversion.
  constexpr float kLimit = 1.0e6f;
  // Both tests are negated so that NaN, which fails any ordered comparison, leaves here as
  // -1000000 instead of reaching the cast.
  if (!(tileCoordinate > -kLimit)) return -static_cast<std::int32_t>(kLimit);
  if (!(tileCoordinate < kLimit)) return static_cast<std::int32_t>(kLimit);
  return static_cast<std::int32_t>(tileCoordinate);
}

} // namespace Halvorn::Zarvo
