// Lobby figures: the lobby scene built from its template as the game starts
// it — the scene, its window with every popup, the star rows — and one
// frame stepped with the level popup open. Cold imports the templates from
// disk; warm builds from the store's cache. Both count toward the start-up's
// time to the first frame of the lobby.
#include <cstdio>

#include "bench/BenchClock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Screen.h"
#include "net/StarDataManager.h"
#include "screens/lobby/ZvLobbyTypes.h"
#include "screens/lobby/ZvWindow_Lobby.h"

using Corvel::SceneObject;
using namespace Halvorn::Zarvo;

namespace {

// Builds the lobby, shows stage 2's levels for a frame and tears it down;
// false when the lobby did not build.
bool OpenLobby(Corvel::World& world) {
  SceneObject* scene = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_Lobby");
  ZvWindow_Lobby* window = ZvWindow_Lobby::Instance();
  if (!scene || !window) return false;
  window->OnClickStage_Select(2);
  world.Step();
  world.DestroyImmediate(scene);
  return true;
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  Corvel::World world;
  Corvel::Screen::SetSize(1920, 1080);
  RegisterLobbyTypes();
  SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
  bool opened = true;
  double cold = ZarvoBench::BestOf(10, [&] {
    Corvel::Resources::ClearCache();
    opened = OpenLobby(world) && opened;
  });
  OpenLobby(world);
  double warm = ZarvoBench::BestOf(50, [&] { opened = OpenLobby(world) && opened; });
  if (!opened) std::fprintf(stderr, "lobby_bench: the lobby did not build\n");
  ZarvoBench::Print("lobby_open_cold_ms", cold * 1000.0, "ms");
  ZarvoBench::Print("lobby_open_ms", warm * 1000.0, "ms");
  return opened ? 0 : 1;
}
