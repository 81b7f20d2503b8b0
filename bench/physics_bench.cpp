// Physics query figures on a board-sized scene: 81 tiles with boxes, ten
// units with capsules and spheres on the "Actor" layer, and 2,000 objects
// without colliders standing in for the block editor's UI, which every
// query walks past.
#include <string>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace Corvel;

namespace {

void BuildBoard() {
  SceneObject* tiles = SceneObject::Create("TileMaps");
  // Column is i % 9 and row is i / 9: tile 40 lands at x 4, z 4, the spot both queries aim at.
  for (int i = 0; i < 81; ++i) {
    SceneObject* tile = SceneObject::Create("tile" + std::to_string(i), tiles);
    tile->GetTransform()->SetPosition({static_cast<float>(i % 9), -0.5f, static_cast<float>(i / 9)});
    tile->AddComponent<BoxCollider>();
  }
  SceneObject* units = SceneObject::Create("MapUnits");
  for (int i = 0; i < 10; ++i) {
    SceneObject* unit = SceneObject::Create("unit" + std::to_string(i), units);
    unit->SetLayer(LayerMask::kActor);
    // Unit 4 stands at x 4, z 4, in the path of the downward ray. Unit 9 wraps to x 0 at z 9, one
    // row past the tiles.
    unit->GetTransform()->SetPosition({static_cast<float>(i % 9), 0.0f, static_cast<float>(i)});
    if (i % 2 == 0) unit->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    else unit->AddComponent<SphereCollider>()->SetIsTrigger(true);
  }
  SceneObject* canvas = SceneObject::Create("Canvas");
  // 40 blocks with 49 parts each make 40 × 50 = 2,000 objects, not counting the canvas.
  for (int i = 0; i < 40; ++i) {
    SceneObject* block = SceneObject::Create("block" + std::to_string(i), canvas);
    for (int j = 0; j < 49; ++j) SceneObject::Create("part", block);
  }
}

} // namespace

int main() {
  Log::SetConsoleEnabled(false);
  World world;
  BuildBoard();
  constexpr int kQueries = 1000;
  const LayerMask actors = LayerMask::GetMask({"Actor"});
  // Both loops add to this count and the exit code depends on it, so the compiler cannot drop the
  // queries as unused work.
  std::size_t found = 0;
  double overlap = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kQueries; ++i) found += Physics::OverlapSphere(world, {4, 0.5f, 4}, 0.6f).size();
  });
  ZarvoBench::Print("overlap_sphere_board_us", overlap * 1e6 / kQueries, "us");
  double raycast = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kQueries; ++i) {
      // The mask limits hits to the units' layer, so the tile below them cannot count.
      found += Physics::Raycast(world, Ray({4, 10, 4}, {0, -1, 0}), 9999.0f, actors).has_value() ? 1 : 0;
    }
  });
  ZarvoBench::Print("raycast_actor_board_us", raycast * 1e6 / kQueries, "us");
  // The count is shared, so this fails only when neither kind of query found anything.
  return found == 0 ? 1 : 0;
}
