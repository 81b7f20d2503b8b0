// The per-frame stepping of stacks: ordinary blocks chain within a frame,
// loops and multi-frame blocks resume on the next, the overflow guard
// spreads long chains over frames, and Stop rewinds everything.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/control/Pyx_Ins_Repeat.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// The tests share one pattern: build a program, call Finish, call Play, then step frames and read
// the log of probe runs and the stack's pointer. That log keeps growing during a test, so a test
// that needs a single frame's runs slices the log, and one that replays clears it first.
class Stepping : public BlocksFixture {
protected:
  // The probes that ran in each of the next `frames` frames.
  std::vector<std::vector<std::string>> RunFrames(int frames) {
    // The log's size before a step marks where that frame's runs will begin, so what lies past the
    // mark afterwards belongs to that frame alone. A frame in which nothing ran still adds an
    // empty list, which keeps index i lined up with the i-th frame stepped.
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < frames; ++i) {
      std::size_t before = ProbeRuns().size();
      Step();
      std::vector<std::string> names;
      for (std::size_t k = before; k < ProbeRuns().size(); ++k) names.push_back(ProbeRuns()[k].name);
      out.push_back(names);
    }
    return out;
  }

  Pyx_BlocksStack* StackOf(SceneObject* trigger) { return trigger->GetComponent<Pyx_BlocksStack>(); }
  Pyx_ExecutionManager* Manager() { return program->Execution(); }
};

using Frames = std::vector<std::vector<std::string>>;

} // namespace

TEST_F(Stepping, TriggerRepeatWalkGoesFrameByFrameThroughTheArray) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "1");
  Probe("A", r);
  Probe("B", r);
  Probe("C", t);
  Finish();
  Pyx_BlocksStack* stack = StackOf(t);

  Play();
  Step(); // frame 1: the trigger hands on to the loop, which waits for the next frame
  // The flattened array is trigger 0, loop 1, A 2, B 3, the loop again 4, C 5. A pointer of 6 is
  // therefore one past the end.
  EXPECT_EQ(stack->Pointer(), 1);
  EXPECT_TRUE(ProbeRuns().empty());
  Step(); // frame 2: one pass of the body, back to the loop's second entry
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(stack->Pointer(), 4);
  Step(); // frame 3: the loop leaves and C runs to the end
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(stack->Pointer(), 6);
  // Reaching the end does not stop the stack in the same frame. It stays active at 6, and the next
  // frame does the rewinding, so code waiting for a program to finish has to allow for one more
  // frame.
  EXPECT_TRUE(stack->IsActive());
  EXPECT_TRUE(Manager()->IsPlaying());
  Step(); // frame 4: past the end, the stack rewinds and stops
  EXPECT_EQ(stack->Pointer(), 0);
  EXPECT_FALSE(stack->IsActive());
  EXPECT_FALSE(Manager()->IsPlaying());
}

// With nothing below it, the trigger is the whole array. The first frame moves the pointer from 0
// to 1, already past the end, and the second one stops the program.
TEST_F(Stepping, EmptyTriggerEndsOnTheSecondFrame) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Finish();
  Play();
  Step();
  EXPECT_EQ(StackOf(t)->Pointer(), 1);
  EXPECT_TRUE(Manager()->IsPlaying());
  Step();
  EXPECT_FALSE(Manager()->IsPlaying());
}

TEST_F(Stepping, OverflowGuardRunsAHundredBlocksThenWarnsAndGoesOnNextFrame) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  for (int i = 1; i <= 150; ++i) Probe("P" + std::to_string(i), t);
  Finish();
  Play();

  Frames frames = RunFrames(3);
  // The trigger does not use up one of the hundred, since P100 still runs in the first frame. The
  // assertion on the size also protects the front() and back() calls below, which are undefined on
  // an empty list.
  ASSERT_EQ(frames[0].size(), 100u);
  EXPECT_EQ(frames[0].front(), "P1");
  EXPECT_EQ(frames[0].back(), "P100");
  ASSERT_EQ(frames[1].size(), 50u);
  EXPECT_EQ(frames[1].front(), "P101");
  EXPECT_EQ(frames[1].back(), "P150");
  EXPECT_TRUE(frames[2].empty());
  // The guard trips once: 150 probes leave 50 for the second frame, which is under the limit. The
  // warning names the block type, not the single block.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "(!) Overflow Guard Alert: Consider using \"ExecuteInUpdate => true\" in the Test_Probe\n"
                            "(Refer to the documentation for information about the ExecuteInUpdate)"}));
  EXPECT_FALSE(Manager()->IsPlaying());
}

TEST_F(Stepping, EndlessEmptyLoopSpinsOncePerFrame) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  program->AddBlock("Blocks/RepeatForever", t);
  Probe("Never", t);
  Finish();
  Play();
  Step();
  // The array is trigger 0, loop 1, the loop again 2, Never 3. After the first frame the pointer
  // waits at the loop's first entry.
  EXPECT_EQ(StackOf(t)->Pointer(), 1);
  // From then on the loop calls itself back at its entry after the body.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    EXPECT_EQ(StackOf(t)->Pointer(), 2) << "frame " << frame;
  }
  EXPECT_TRUE(Manager()->IsPlaying());
  EXPECT_TRUE(ProbeRuns().empty());
}

TEST_F(Stepping, MultiFrameBlockStartsOnTheFrameAfterTheTrigger) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SlowProbe("Slow", t);
  Probe("After", t);
  Finish();
  Play();
  Frames frames = RunFrames(5);
  // The slow probe takes three frames. In its third it finishes and After chains on within the
  // same frame, and the empty fifth frame is the one that ends the stack.
  EXPECT_EQ(frames, (Frames{{}, {"Slow"}, {"Slow"}, {"Slow", "After"}, {}}));
}

TEST_F(Stepping, StopRewindsEveryStackAndResetsCountersSoReplayStartsOver) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "5");
  Probe("A", r);
  Finish();
  Play();
  Step(4); // trigger, then three passes
  ASSERT_EQ(ProbeRuns().size(), 3u);
  ASSERT_EQ(r->GetComponent<Pyx_Ins_Repeat>()->Counter(), 3);

  Stop();
  EXPECT_FALSE(StackOf(t)->IsActive());
  EXPECT_EQ(StackOf(t)->Pointer(), 0);
  EXPECT_EQ(r->GetComponent<Pyx_Ins_Repeat>()->Counter(), 0);
  // Stepping while stopped must add no runs, so the count stays at the three from before Stop.
  Step(3);
  EXPECT_EQ(ProbeRuns().size(), 3u);

  ProbeRuns().clear();
  Play();
  // Ten frames are more than enough: one for the trigger, five for the passes, and the rest for
  // leaving the loop and stopping. Had the counter kept its 3, only two passes would have run
  // here.
  Step(10);
  EXPECT_EQ(ProbeRuns().size(), 5u);
  EXPECT_FALSE(Manager()->IsPlaying());
}

TEST_F(Stepping, StacksRunInArrayOrderEachFrame) {
  SceneObject* first = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* second = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("First", first);
  Probe("Second", second);
  Finish();
  Play();
  // One step is enough for both probes, because an ordinary block chains on in the trigger's own
  // frame. The first stack goes through its chain before the second one starts.
  Step();
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(Stepping, RegisteringAStackTwiceLeavesTheFirstRegistrationAlone) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Finish();
  Pyx_BlocksStack* stack = StackOf(t);
  ASSERT_EQ(Manager()->BlocksStacksArray().size(), 1u);
  // The mark and the null target show whether the second call did anything. The mark must stay set
  // and the target must still be the environment's, so a repeated registration returns without
  // touching the stack.
  stack->SetMarkToAdd(true);
  Manager()->AddToBlocksStackArray(stack, nullptr);
  EXPECT_EQ(Manager()->BlocksStacksArray().size(), 1u);
  EXPECT_TRUE(stack->MarkToAdd());
  EXPECT_EQ(stack->TargetObject(), program->Env()->TargetObject());
}

TEST_F(Stepping, OnlyTopLevelTriggersOfTheEnvironmentAreStacks) {
  SceneObject* outer = program->AddBlock("Blocks/WhenPlayClicked");
  // This trigger is nested in the body of the first, so it must not become a stack of its own.
  program->AddBlock("Blocks/WhenPlayClicked", outer);
  Finish();
  Manager()->UpdateBlocksStackList();
  ASSERT_EQ(Manager()->BlocksStacksArray().size(), 1u);
  EXPECT_EQ(Manager()->BlocksStacksArray()[0].Get(), StackOf(outer));
}

TEST_F(Stepping, DisabledTriggerLeavesTheManager) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Finish();
  // No list update follows, so switching the object off has to take the stack out by itself.
  t->SetActive(false);
  EXPECT_TRUE(Manager()->BlocksStacksArray().empty());
}

TEST_F(Stepping, ClearedCanvasWithADefaultBlockRunsOnlyTheDefaultBlock) {
  SceneObject* old = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("Old", old);
  Finish();

  program->Env()->ClearBlocks();
  SceneObject* fresh = program->AddBlock("Blocks/DefaultBlock");
  Probe("New", fresh);
  // Both lists are rebuilt by hand, blocks first and then stacks. The test steps no frame after
  // clearing, so the old trigger must already be left out of both.
  program->Env()->UpdateBlocksList();
  Manager()->UpdateBlocksStackList();
  ASSERT_EQ(program->Env()->BlocksList().size(), 1u);
  ASSERT_EQ(Manager()->BlocksStacksArray().size(), 1u);
  EXPECT_EQ(Manager()->BlocksStacksArray()[0].Get(), StackOf(fresh));

  Finish();
  Play();
  Step(3);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"New"}));
}

// Destroyed without a drop after it (by code, not by the editor), a block
// still listed in the array is passed over instead of being called.
TEST_F(Stepping, BlockGoneSinceTheLastFlatteningIsPassedOver) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", t);
  Probe("After", t);
  Finish();
  world->Destroy(wait);
  // The step lets the destruction take effect, and no drop follows that would flatten the array
  // again.
  Step();
  // The length is still trigger, wait and After, which proves the stale entry is there. With a
  // length of 2 the test would pass without trying anything.
  ASSERT_EQ(StackOf(t)->ArrayLength(), 3);
  Play();
  Step(4);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
  EXPECT_FALSE(Manager()->IsPlaying());
}
