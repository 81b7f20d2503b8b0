// Stage figures for a running level: the CPU time of one headless frame
// with the dinosaur walking a 50-block program (move, turn, turn, over and
// over between two tiles) while a Rex, a Scal and a walking Cant act
// (target: 200 us or less), and how many seconds of game time pass per
// second of wall clock when such a run is stepped as fast as it goes
// (target: 2000 or more).
#include <cstdio>
#include <ctime>
#include <string>

#include "bench/BenchClock.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/ZvGameTypes.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/view/ZvStageView.h"

using Corvel::SceneObject;
using namespace Halvorn::Zarvo;

namespace {

// The dinosaur paces between (4, 1) and (4, 2); the monsters stay clear.
constexpr const char* kLevel = R"(grid
#########
#########
##R...L##
##.....##
....E....
.C.......
.........
....S....
#########
start Up
time 0
unit Rex 2 6 facing Down
unit Scal 6 6 facing Down
unit Cant 1 3 facing Right route 1 3 7 3
)";

constexpr int kFrames = 3000;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Trigger, repeat-forever and 48 command blocks: 50 blocks.
bool StartRun(Pyx_ProgramBuilder& program, Corvel::World& world) {
  SceneObject* play = program.AddBlock("Blocks/WhenPlayClicked");
  SceneObject* loop = program.AddBlock("Blocks/RepeatForever", play);
  for (int i = 0; i < 16; ++i) {
    program.SetInput(program.AddBlock("Blocks/MoveForward", loop), 0, 0, "1");
    program.AddBlock("Blocks/TurnLeft", loop);
    program.AddBlock("Blocks/TurnLeft", loop);
  }
  if (!ZvStageView::OpenText(kLevel, "bench.level")) return false;
  world.Step();
  program.Drop();
  program.Execution()->Play();
  world.StepFrames(60);
  return true;
}

void RunningLevel() {
  Corvel::World world;
  RegisterGameTypes();
  Pyx_ProgramBuilder program;
  if (!StartRun(program, world)) {
    std::fprintf(stderr, "stage_bench: the level did not open\n");
    return;
  }
  double cpu = 1e9;
  for (int run = 0; run < 5; ++run) {
    const double before = CpuSeconds();
    world.StepFrames(kFrames);
    cpu = std::min(cpu, (CpuSeconds() - before) / kFrames);
  }
  const double wall = ZarvoBench::BestOf(5, [&] { world.StepFrames(kFrames); });
  const double gameSeconds = kFrames * static_cast<double>(Corvel::World::kFixedFrameTime);
  const ZvMainAvatar* dinosaur = ZvMainAvatar::Instance();
  if (!dinosaur) {
    std::fprintf(stderr, "stage_bench: the level has no dinosaur\n");
    return;
  }
  if (dinosaur->ActionState() == eAvatarState::Die) std::fprintf(stderr, "stage_bench: the dinosaur died\n");
  // About one block a second: a run that stalled would measure an idle stage.
  if (dinosaur->CodingBlockCount < 100) {
    std::fprintf(stderr, "stage_bench: only %d blocks ran\n", dinosaur->CodingBlockCount);
  }
  ZarvoBench::Print("stage_frame_us", cpu * 1e6, "us");
  ZarvoBench::Print("sim_speedup", gameSeconds / wall, "x");
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  RunningLevel();
  return 0;
}
