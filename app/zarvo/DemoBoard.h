#pragma once
// The demo's 9 × 9 board: grass in a checker, a sand path from the start
// tile to the goal, two ponds. Tile (x, z) is centred on world (x, 0, z) with
// its top face at y = 0 (ponds a little lower). The screenshot test reads
// the colours from here to know what each tile must look like.
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace ZarvoDemo {

enum class DemoTile : int { Grass = 0, Path = 1, Water = 2, Start = 3, Goal = 4 };

class DemoBoard {
public:
  static constexpr int kSize = 9;
  static constexpr float kTileHeight = 0.25f;
  static constexpr float kWaterDrop = 0.08f;

  static DemoTile TileAt(int x, int z);
  static Corvel::Color TileColor(int x, int z);
  // The world point at the middle of the tile's top face.
  static Corvel::Vector3 TileTop(int x, int z);

  // "Board" with one child "Tile x,z" per tile, under `parent`.
  static Corvel::SceneObject* Build(Corvel::SceneObject* parent = nullptr);
};

} // namespace ZarvoDemo
