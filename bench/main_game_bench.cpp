// Main-game figures, level 1-1 open with a program running (a play trigger
// whose repeat-forever turns the dinosaur on the spot, so the run never
// ends):
//   main_game_fps          frames per second at 1280 × 720 offscreen with a
//                          30-block program (glFinish ends every frame);
//                          run with `taskset -c 0,1` for the two-core figure
//   main_game_draw_calls   draw calls of one such frame
//   main_game_frame_cpu_us CPU time of the game's own code per frame (the
//                          frame step without drawing, so no GL driver) with
//                          a 200-block program at 1920 × 1080 on level 6-4,
//                          whose variable and condition blocks keep the live
//                          values on the canvas busy every frame
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/zarvo/MainGameDemo.h"
#include "bench/BenchClock.h"
#include "bench/DesktopFps.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/DesktopRenderer.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Screen.h"
#include "game/ZvGameTypes.h"
#include "blocks/editor/Pyx_UI_LiveValues.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "session/ZvNetDataCenter.h"

using namespace Corvel;
using ZarvoDemo::MainGameDemo;

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kCpuFrames = 600;

// A play trigger, a repeat-forever and `blocks` - 2 turns, alternating.
std::string TurningProgram(int blocks) {
  std::string turns;
  for (int i = 0; i < blocks - 2; ++i) turns += MainGameDemo::Block(i % 2 ? "TurnLeft" : "TurnRight", "", "");
  return MainGameDemo::Block("WhenPlayClicked", MainGameDemo::Block("RepeatForever", turns, ""), "") + "\n#\n";
}

// A block in program-file form with its inputs as they are written.
std::string Block(const std::string& kind, const std::string& children, const std::string& inputs,
                  const std::string& variable = "") {
  const std::string var = variable.empty() ? "<isVariable>false</isVariable><varName />"
                                           : "<isVariable>true</isVariable><varName>" + variable + "</varName>";
  return "<Block><blockName>" + kind + "</blockName><position>(0.00, 0.00, 0.00)</position>" + var +
         "<sections><Section><childBlocks>" + children + "</childBlocks><inputs>" + inputs +
         "</inputs></Section></sections></Block>";
}
std::string Typed(const std::string& value) {
  return "<Input><isOperation>false</isOperation><value>" + value + "</value></Input>";
}
std::string Reading(const std::string& block) {
  return "<Input><isOperation>true</isOperation><value /><operation>" + block + "</operation></Input>";
}

// A play trigger, the counter set to 0 and a repeat-forever of groups of
// six: a turn, the counter raised, and a test of the counter (its variable
// block inside a comparison) that turns back, 200 blocks in all. Every
// group shows two values and an answer while it runs.
std::string WatchedProgram() {
  constexpr const char* kCounter = "변수";
  const std::string counter = Reading(Block("Variable", "", Typed(kCounter), kCounter));
  const std::string bigger = Reading(Block("BiggerThan", "", counter + Typed("3")));
  std::string groups;
  constexpr int kGroups = 33;
  for (int i = 0; i < kGroups; ++i) {
    const std::string back = i + 1 < kGroups ? Block("TurnLeft", "", "") : "";
    groups += Block("TurnRight", "", "") + Block("AddVariable", "", Typed(kCounter) + Typed("1")) +
              Block("If", back, bigger);
  }
  const std::string start = Block("SetVariable", "", Typed(kCounter) + Typed("0"));
  return Block("WhenPlayClicked", start + Block("RepeatForever", groups, ""), "") + "\n#\n";
}

// The level opened with the program on the canvas and Play pressed; false
// when any of it failed.
template <class StepFrame>
bool OpenAndPlay(int stage, int level, const std::string& program, StepFrame step) {
  Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
  MainGameDemo demo = MainGameDemo::Build(stage, level, false);
  for (int i = 0; i < 10 && demo.scene && demo.scene->IsLoading(); ++i) step();
  if (!demo.scene || !demo.scene->StageGameMap()) return false;
  if (!MainGameDemo::LoadProgram(*demo.scene, program)) return false;
  step();
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
  demo.scene->BlockEngine.Execution->Play();
  return true;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int FpsFigure() {
  Desktop::DesktopApp app(ZarvoBench::UnpacedWindow());
  if (!app.Open()) {
    std::fprintf(stderr, "main_game_bench: no window could be opened\n");
    return 1;
  }
  World world;
  RegisterEngineTypes();
  Halvorn::Zarvo::RegisterGameTypes();
  if (!OpenAndPlay(1, 1, TurningProgram(30), [&] { app.RunFrame(world, World::kFixedFrameTime); })) {
    std::fprintf(stderr, "main_game_bench: level 1-1 did not open\n");
    return 1;
  }
  const double fps = ZarvoBench::MeasureFps(app, world);
  if (!Pyx_ExecutionManager::instance || !Pyx_ExecutionManager::instance->IsPlaying()) {
    std::fprintf(stderr, "main_game_bench: the program stopped running\n");
    return 1;
  }
  ZarvoBench::Print("main_game_fps", fps, "fps");
  ZarvoBench::Print("main_game_draw_calls", app.Renderer()->DrawCalls(), "calls");
  return 0;
}

int CpuFigure() {
  Screen::Reset();
  World world;
  RegisterEngineTypes();
  Halvorn::Zarvo::RegisterGameTypes();
  if (!OpenAndPlay(6, 4, WatchedProgram(), [&] { world.Step(World::kFixedFrameTime); })) {
    std::fprintf(stderr, "main_game_bench: level 6-4 did not open\n");
    return 1;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) world.Step(World::kFixedFrameTime);
  const double start = ThreadCpuSeconds();
  for (int i = 0; i < kCpuFrames; ++i) world.Step(World::kFixedFrameTime);
  const double perFrame = (ThreadCpuSeconds() - start) / kCpuFrames;
  if (!Pyx_ExecutionManager::instance || !Pyx_ExecutionManager::instance->IsPlaying()) {
    std::fprintf(stderr, "main_game_bench: the program stopped running\n");
    return 1;
  }
  const Halvorn::Zarvo::ZvMainGameLayout* layout = Halvorn::Zarvo::ZvMainGameLayout::Current();
  const int pills = layout && layout->liveValues ? layout->liveValues->PillsShown() : 0;
  // Every value, and the answers of the groups played so far.
  if (pills < 67) {
    std::fprintf(stderr, "main_game_bench: only %d live values show\n", pills);
    return 1;
  }
  ZarvoBench::Print("main_game_frame_cpu_us", perFrame * 1e6, "us");
  return 0;
}

} // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  Log::SetConsoleEnabled(false);
  if (int failed = CpuFigure()) return failed;
  return FpsFigure();
}
