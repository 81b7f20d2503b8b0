#pragma once
// The board's geometry: 9 x 9 tiles of side 1, tile (x, z) centred on world
// (x, 0, z), and the conversions between world positions and tile
// coordinates the stage world uses everywhere. World to tile truncates
// toward zero (not floor), so world x in (-1.5, 0.5) is column 0. Units stand
// at height -0.05, just into the tiles.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Halvorn::Zarvo {

class ZvBase {
public:
  ZvBase() = delete;

  static constexpr std::int32_t TileCountX = 9;
  static constexpr std::int32_t TileCountZ = 9;
  // Height at which units stand on a tile.
  static constexpr float kUnitHeight = -0.05f;

  static inline float TileStartX = 0.0f;
  static inline float TileStartZ = 0.0f;
  static inline float TileWidth = 1.0f;
  static inline float TileHeight = 1.0f;
  // Counter behind the distinct names ZvIpName gives.
  static inline std::int32_t UniqueID = 0;

  // Whole numbers held in floats. The second takes a world z.
  static float WorldToTileX(float worldPosX);
  static float WorldToTileY(float worldPosZ);
  static Corvel::Vector3 WorldToTile(Corvel::Vector3 worldPos);

  static float TileToWorldX(float tileX);
  static float TileToWorldZ(float tileZ);
  // Where a unit stands on the tile: y = -0.05.
  static Corvel::Vector3 TileToWorld(Corvel::Vector3 tilePos);
  // The tile's own grid point: y = 0.
  static Corvel::Vector3 TileToWorld(std::int32_t tileX, std::int32_t tileZ);

  // A tile coordinate held in a float, as an index: truncated toward zero.
  static std::int32_t ToIndex(float tileCoordinate);
};

} // namespace Halvorn::Zarvo
