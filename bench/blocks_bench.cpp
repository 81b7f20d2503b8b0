// Block engine figures: how many ordinary blocks a program runs per second
// when frames are stepped as fast as they go (a repeat-forever loop of 50
// blocks), and what flattening a 1000-block script into its instruction
// array costs (target: 1 ms or less).
//   nested_sum_96_ms   one read of a wait's seconds filled by 96 sums nested
//                      one inside the next, 1 + 1 + ... = 96, as the wait
//                      reads them when it runs
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using Corvel::SceneObject;

namespace {

// Each block adds 1 to the variable n, so n counts the blocks that ran.
void BlocksPerSecond() {
  Corvel::World world;
  Pyx_ProgramBuilder program;
  program.Variables()->AddOrUpdateVariable("n", "0");
  SceneObject* trigger = program.AddBlock("Blocks/WhenPlayClicked");
  SceneObject* loop = program.AddBlock("Blocks/RepeatForever", trigger);
  std::vector<SceneObject*> adds;
  for (int i = 0; i < 50; ++i) adds.push_back(program.AddBlock("Blocks/AddVariable", loop));
  world.Step();
  for (SceneObject* add : adds) program.SetInput(add, 0, 0, "n");
  program.Drop();
  program.Execution()->Play();
  world.StepFrames(10);

  constexpr int kFrames = 2000;
  double best = 0;
  for (int run = 0; run < 5; ++run) {
    float before = program.Variables()->GetVariableFloatValue("n");
    double seconds = ZarvoBench::BestOf(1, [&] { world.StepFrames(kFrames); });
    float ran = program.Variables()->GetVariableFloatValue("n") - before;
    best = std::max(best, ran / seconds);
  }
  ZarvoBench::Print("blocks_per_second", best, "blocks/s");
}

// 100 counted repeats, each holding 9 ordinary blocks: 1000 blocks.
void Flatten1000Blocks() {
  Corvel::World world;
  Pyx_ProgramBuilder program;
  SceneObject* trigger = program.AddBlock("Blocks/WhenPlayClicked");
  for (int r = 0; r < 100; ++r) {
    SceneObject* repeat = program.AddBlock("Blocks/Repeat", trigger);
    for (int i = 0; i < 9; ++i) program.AddBlock("Blocks/Wait", repeat);
  }
  world.Step();
  auto* stack = trigger->GetComponent<Pyx_BlocksStack>();
  stack->PopulateStack();
  if (stack->ArrayLength() != 1 + 100 * (2 + 9)) {
    std::fprintf(stderr, "blocks_bench: the script flattened to %d entries\n", stack->ArrayLength());
  }
  double seconds = ZarvoBench::BestOf(50, [&] { stack->PopulateStack(); });
  ZarvoBench::Print("flatten_1000_blocks_ms", seconds * 1e3, "ms");
}

void NestedSum96() {
  constexpr int kDepth = 96;
  Corvel::World world;
  Pyx_ProgramBuilder program;
  SceneObject* wait = program.AddBlock("Blocks/Wait");
  SceneObject* sum = program.FillInput("Blocks/Sum", wait, 0, 0);
  for (int depth = 1; depth < kDepth; ++depth) {
    program.SetInput(sum, 0, 1, "1");
    sum = program.FillInput("Blocks/Sum", sum, 0, 0);
  }
  program.SetInput(sum, 0, 0, "0");
  program.SetInput(sum, 0, 1, "1");
  world.Step();
  I_Pyx_BlockSectionHeaderInput* seconds = Pyx_ProgramBuilder::InputOf(wait, 0, 0);
  float value = 0;
  double best = ZarvoBench::BestOf(20, [&] { value = seconds->InputValues().floatValue; });
  if (value != kDepth) std::fprintf(stderr, "blocks_bench: the nested sums gave %g\n", value);
  ZarvoBench::Print("nested_sum_96_ms", best * 1e3, "ms");
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  RegisterBlockTypes();
  BlocksPerSecond();
  Flatten1000Blocks();
  NestedSum96();
  return 0;
}
