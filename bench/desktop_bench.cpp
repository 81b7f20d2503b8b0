// Desktop drawing figures at 1280 × 720 offscreen: frames per second of the
// demo (board, dinosaur, shadows, sky and the canvas of controls) and of an
// empty world that only clears and swaps, and their ratio. Offscreen swaps
// do not wait, so every frame ends with glFinish to count the real work.
// Run with `taskset -c 0,1` for the two-core figure.
#include <cstdio>
#include <cstdlib>

#include "app/zarvo/DemoScene.h"
#include "bench/BenchClock.h"
#include "bench/DesktopFps.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"

using namespace Corvel;

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Log::SetConsoleEnabled(false);
  Desktop::DesktopApp app(ZarvoBench::UnpacedWindow());
  if (!app.Open()) {
    std::fprintf(stderr, "desktop_bench: no window could be opened\n");
    return 1;
  }
  double empty = 0, demo = 0;
  {
    World world;
    RegisterEngineTypes();
    empty = ZarvoBench::MeasureFps(app, world);
  }
  int drawCalls = 0;
  {
    World world;
    RegisterEngineTypes();
    ZarvoDemo::DemoScene::Build();
    demo = ZarvoBench::MeasureFps(app, world);
    drawCalls = app.Renderer()->DrawCalls();
  }
  ZarvoBench::Print("demo_fps", demo, "fps");
  ZarvoBench::Print("empty_loop_fps", empty, "fps");
  ZarvoBench::Print("demo_to_empty_ratio", demo / empty, "");
  ZarvoBench::Print("demo_draw_calls", drawCalls, "calls");
  return 0;
}
