// Stage world figures: opening a level, as the main-game scene does it —
// the level's board and its block set built from their templates, the
// board started with the dinosaur on its start tile. Cold imports the level
// file, its block set and the unit and block templates they use from disk;
// warm builds from the store's cache (target: 20 ms or less). The level is
// the one with a Rex and a Cant, the heaviest example.
#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelStart.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"

using Corvel::SceneObject;
using namespace Halvorn::Zarvo;

namespace {

constexpr const char* kLevel = "01. Levels/Level05-05";
constexpr const char* kBlockSet = "01. Levels/StageCodeBlocks05-05";

// Builds, starts and tears down one level; false when it did not open.
bool OpenLevel(Corvel::World& world, ZvMainAvatar& dinosaur) {
  SceneObject* blocks = Corvel::Resources::InstantiateTemplate(kBlockSet);
  SceneObject* board = Corvel::Resources::InstantiateTemplate(kLevel);
  ZvStageGameMap* map = board ? board->GetComponent<ZvStageGameMap>() : nullptr;
  const bool started = blocks && map && !ZvLevelStart::Start(*map, dinosaur);
  if (board) world.DestroyImmediate(board);
  if (blocks) world.DestroyImmediate(blocks);
  return started;
}

void LevelOpen() {
  Corvel::World world;
  RegisterGameTypes();
  SceneObject::Create("BlockEngine")->AddComponent<Pyx_EventsManager>();
  ZvMainAvatar* dinosaur = ZvLevelStart::MakeDinosaur();
  if (!dinosaur) {
    std::fprintf(stderr, "game_bench: the dinosaur did not load\n");
    return;
  }
  bool opened = true;
  double cold = ZarvoBench::BestOf(10, [&] {
    Corvel::Resources::ClearCache();
    opened = OpenLevel(world, *dinosaur) && opened;
  });
  OpenLevel(world, *dinosaur);
  double warm = ZarvoBench::BestOf(50, [&] { opened = OpenLevel(world, *dinosaur) && opened; });
  if (!opened) std::fprintf(stderr, "game_bench: the level did not open\n");
  ZarvoBench::Print("level_open_cold_ms", cold * 1000.0, "ms");
  ZarvoBench::Print("level_open_ms", warm * 1000.0, "ms");
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  LevelOpen();
  return 0;
}
