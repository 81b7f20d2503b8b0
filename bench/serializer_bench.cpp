// Program file figures for a 200-block program:
//   xml_roundtrip_200_blocks_ms   the blocks written as the file's XML text
//                                 and read back into records (target: 5 ms
//                                 or less)
//   program_load_200_blocks_ms    the text read back into blocks of an
//                                 environment, as a load or an undo step does;
//                                 most of it is instantiating the templates
//   program_load_3000_blocks_ms   a 3000-block program read from its text
//                                 onto the editor's canvas, its blocks
//                                 started and laid out, the script
//                                 flattened by a drop, then the canvas
//                                 cleared (a trigger over 2999 waits;
//                                 target: 300 ms or less)
//   program_load_3000_loose_blocks_ms   the same with 3000 waits lying loose
//                                 on the canvas
#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/BenchClock.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using Corvel::SceneObject;

namespace {

constexpr int kRuns = 20;

// A trigger, 20 repeats of 8 waits, and a sum in one wait of each repeat
// but the last: 1 + 20 × 9 + 19 = 200 blocks.
void BuildProgram(Pyx_ProgramBuilder& program) {
  SceneObject* trigger = program.AddBlock("Blocks/WhenPlayClicked");
  for (int r = 0; r < 20; ++r) {
    SceneObject* repeat = program.AddBlock("Blocks/Repeat", trigger);
    program.SetInput(repeat, 0, 0, std::to_string(r + 1));
    for (int i = 0; i < 8; ++i) {
      SceneObject* wait = program.AddBlock("Blocks/Wait", repeat);
      if (i == 0 && r < 19) {
        program.FillInput("Blocks/Sum", wait, 0, 0);
      } else {
        program.SetInput(wait, 0, 0, "0.5");
      }
    }
  }
}

void XmlRoundTrip(Pyx_ProgramBuilder& program) {
  int blocks = 0;
  double seconds = ZarvoBench::BestOf(kRuns, [&] {
    const std::string text = Pyx_ProgramFile::ProgramText(program.Env());
    blocks = 0;
    for (std::string_view part : Pyx_ProgramFile::SplitParts(text)) blocks += Pyx_BlocksSerializer::XMLToSerializable(part) ? 1 : 0;
  });
  if (blocks != 1) std::printf("xml_roundtrip_200_blocks_ms: the text did not read back\n");
  ZarvoBench::Print("xml_roundtrip_200_blocks_ms", seconds * 1000.0, "ms");
}

void ProgramLoad(Corvel::World& world, Pyx_ProgramBuilder& program) {
  const std::string text = Pyx_ProgramFile::ProgramText(program.Env());
  Pyx_ProgramBuilder copies;
  double best = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    best = std::min(best, ZarvoBench::BestOf(1, [&] { Pyx_ProgramFile::LoadText(text, copies.Env()); }));
    if (Pyx_ProgramFile::ProgramText(copies.Env()) != text) {
      std::printf("program_load_200_blocks_ms: the copy differs from the program\n");
      return;
    }
    copies.Env()->ClearBlocks();
    world.Step();
  }
  ZarvoBench::Print("program_load_200_blocks_ms", best * 1000.0, "ms");
}

std::string LargeProgramText(bool loose) {
  Corvel::World world;
  Pyx_ProgramBuilder program;
  SceneObject* trigger = loose ? nullptr : program.AddBlock("Blocks/WhenPlayClicked");
  const int waits = loose ? 3000 : 2999;
  for (int i = 0; i < waits; ++i) {
    SceneObject* wait = loose ? program.AddBlock("Blocks/Wait") : program.AddBlock("Blocks/Wait", trigger);
    program.SetInput(wait, 0, 0, "0");
  }
  world.Step();
  return Pyx_ProgramFile::ProgramText(program.Env());
}

void ProgramLoad3000(const char* figure, bool loose) {
  const std::string text = LargeProgramText(loose);
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    Corvel::World world;
    Pyx_EditorScene editor = Pyx_EditorScene::Build({});
    world.Step();
    int loaded = 0;
    best = std::min(best, ZarvoBench::BestOf(1, [&] {
      loaded = Pyx_ProgramFile::LoadText(text, editor.env.Get()).blocksLoaded;
      world.Step();
      Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
      editor.env->ClearBlocks();
      world.Step();
    }));
    if (loaded != (loose ? 3000 : 1)) std::printf("%s: %d blocks loaded\n", figure, loaded);
  }
  ZarvoBench::Print(figure, best * 1000.0, "ms");
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  RegisterBlockTypes();
  Corvel::World world;
  Pyx_ProgramBuilder program;
  BuildProgram(program);
  world.Step();
  program.Drop();
  XmlRoundTrip(program);
  ProgramLoad(world, program);
  ProgramLoad3000("program_load_3000_blocks_ms", false);
  ProgramLoad3000("program_load_3000_loose_blocks_ms", true);
  return 0;
}
