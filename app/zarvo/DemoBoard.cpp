/*
 * Builds the demo board from nine rows of characters. TileAt reads the map, TileColor and TileTop
 * derive a tile's look and height from it, and Build makes one box per tile from both.
 */
#include "app/zarvo/DemoBoard.h"

#include <string>

#include "engine/render/MeshRenderer.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

// Row z = 0 is nearest the start of the orbit; '.' is grass.
constexpr const char* kRows[DemoBoard::kSize] = {
    "Sppp.....", "...p.....", "...p..ww.", "...pppww.", ".....p...",
    ".....p...", "..ww.ppp.", "..ww...p.", ".......pG",
};

} // namespace

DemoTile DemoBoard::TileAt(int x, int z) {
  // The row comes first, then the column. Both must be 0 to 8, as nothing here checks them; (8, 8)
  // is the goal.
  switch (kRows[z][x]) {
    case 'p': return DemoTile::Path;
    case 'w': return DemoTile::Water;
    case 'S': return DemoTile::Start;
    case 'G': return DemoTile::Goal;
    default: return DemoTile::Grass;
  }
}

Color DemoBoard::TileColor(int x, int z) {
  switch (TileAt(x, z)) {
    case DemoTile::Path: return *Color::FromHex("#F3D9A4");
    case DemoTile::Water: return *Color::FromHex("#5EB8EE");
    case DemoTile::Start: return *Color::FromHex("#FFD54F");
    case DemoTile::Goal: return *Color::FromHex("#FF7F7A");
    case DemoTile::Grass: break;
  }
  // Grass alone gets this far. An even sum is the lighter green, so (4, 0) is light and (5, 0)
  // dark.
  return (x + z) % 2 == 0 ? *Color::FromHex("#8CD47E") : *Color::FromHex("#76C266");
}

Vector3 DemoBoard::TileTop(int x, int z) {
  float top = TileAt(x, z) == DemoTile::Water ? -kWaterDrop : 0.0f;
  return {static_cast<float>(x), top, static_cast<float>(z)};
}

SceneObject* DemoBoard::Build(SceneObject* parent) {
  SceneObject* board = SceneObject::Create("Board", parent);
  for (int z = 0; z < kSize; ++z) {
    for (int x = 0; x < kSize; ++x) {
      SceneObject* tile = SceneObject::Create("Tile " + std::to_string(x) + "," + std::to_string(z), board);
      Vector3 top = TileTop(x, z);
      // A box is placed by its centre, so it sinks by half its height: grass sits at -0.125 with
      // its top at 0, a pond at -0.205 with its top at -0.08.
      tile->GetTransform()->SetLocalPosition({top.x, top.y - kTileHeight / 2, top.z});
      // A small gap between tiles lets the board read as tiles, not a carpet.
      tile->GetTransform()->SetLocalScale({0.95f, kTileHeight, 0.95f});
      tile->AddComponent<MeshRenderer>(PrimitiveMesh::Box, TileColor(x, z));
    }
  }
  return board;
}

} // namespace ZarvoDemo
