// When stacks tell that a command (a block lasting several frames) starts
// and finishes: one literal table of frames per program, so a signal one
// frame early or late, told twice, or told for a command cut off by Stop
// fails. A hold keeps every stack where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_CommandEvents.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Writes "start X" and "end X" for the commands it is told of, X being the
// block's name and, after the end, the name of the block at the pointer.
class CommandListener : public Corvel::Behaviour {
public:
  std::vector<std::string> heard;
  void OnEnable() override {
    Pyx_CommandEvents::Started.AddListener({this, &CommandListener::OnStarted});
    Pyx_CommandEvents::Finished.AddListener({this, &CommandListener::OnFinished});
  }
  void OnDisable() override {
    Pyx_CommandEvents::Started.RemoveListener({this, &CommandListener::OnStarted});
    Pyx_CommandEvents::Finished.RemoveListener({this, &CommandListener::OnFinished});
  }

private:
  static std::string NameOf(I_Pyx_Instruction* instruction) {
    auto* component = dynamic_cast<Corvel::Component*>(instruction);
    return component ? component->Owner()->Name() : "end";
  }
  void OnStarted(I_Pyx_Instruction& command, I_Pyx_BlocksStack&) { heard.push_back("start " + NameOf(&command)); }
  void OnFinished(I_Pyx_Instruction& command, I_Pyx_BlocksStack& stack) {
    const auto& array = stack.InstructionsArray();
    const int at = stack.Pointer();
    I_Pyx_Instruction* next = at < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(at)].Get() : nullptr;
    heard.push_back("end " + NameOf(&command) + " then " + NameOf(next));
  }
};

class CommandEvents : public BlocksFixture {
protected:
  CommandEvents() { listener = SceneObject::Create("Listener")->AddComponent<CommandListener>(); }
  // What was heard in each of the next `frames` frames.
  std::vector<std::vector<std::string>> RunFrames(int frames) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < frames; ++i) {
      listener->heard.clear();
      Step();
      out.push_back(listener->heard);
    }
    return out;
  }
  CommandListener* listener = nullptr;
};

using Frames = std::vector<std::vector<std::string>>;

} // namespace

TEST_F(CommandEvents, ACommandStartsOnItsFirstFrameAndEndsOnItsLastWithTheNextBlockKnown) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SlowProbe("S1", t);
  Probe("A", t);
  SlowProbe("S2", t);
  Finish();
  Play();
  // Frame 1 the trigger hands on; each slow probe runs three frames; A runs
  // at once after S1 in the frame S1 ends.
  EXPECT_EQ(RunFrames(8), (Frames{{},
                                  {"start S1"},
                                  {},
                                  {"end S1 then S2"},
                                  {"start S2"},
                                  {},
                                  {"end S2 then end"},
                                  {}}));
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"S1", "S1", "S1", "A", "S2", "S2", "S2"}));
}

TEST_F(CommandEvents, ACommandInALoopIsToldAgainOnEveryPass) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "2");
  SlowProbe("S", r);
  Finish();
  Play();
  EXPECT_EQ(RunFrames(10), (Frames{{},
                                   {},
                                   {"start S"},
                                   {},
                                   {"end S then Repeat"},
                                   {},
                                   {"start S"},
                                   {},
                                   {"end S then Repeat"},
                                   {}}));
}

TEST_F(CommandEvents, StopCutsACommandOffWithoutAnEndAndTheNextRunStartsItAfresh) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SlowProbe("S", t);
  Finish();
  Play();
  EXPECT_EQ(RunFrames(3), (Frames{{}, {"start S"}, {}}));
  Stop();
  EXPECT_EQ(RunFrames(2), (Frames{{}, {}}));
  Play();
  EXPECT_EQ(RunFrames(4), (Frames{{}, {"start S"}, {}, {"end S then end"}}));
}

TEST_F(CommandEvents, AHeldProgramRunsNoBlockUntilItIsLetGoOrStopped) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SlowProbe("S", t);
  Probe("A", t);
  Finish();
  Play();
  EXPECT_EQ(RunFrames(2), (Frames{{}, {"start S"}}));
  Pyx_ExecutionManager& runner = *program->Execution();
  runner.Hold();
  EXPECT_EQ(RunFrames(5), (Frames{{}, {}, {}, {}, {}}));
  EXPECT_TRUE(runner.IsPlaying()) << "a held program is still running";
  runner.LetGo();
  // A runs at once after S, so the pointer is past the end.
  EXPECT_EQ(RunFrames(2), (Frames{{}, {"end S then end"}}));
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"S", "S", "S", "A"}));

  runner.Hold();
  Stop();
  EXPECT_FALSE(runner.IsHeld()) << "Stop lets go too";
}
