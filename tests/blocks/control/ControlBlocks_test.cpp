// The control blocks inside running programs: conditionals, loops, break
// and wait, with the bad counts and truth texts a pupil may type.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/control/Pyx_Ins_Repeat.h"
#include "blocks/control/Pyx_Ins_Wait.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/ParamNames.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Tests build a small block tree under a WhenPlayClicked trigger, mark points in it with named
// probes and compare the order in which the probes ran with what is expected. The block passed as
// parent decides the nesting: a probe given the loop runs in its body, one given the trigger runs
// after the loop. Finish comes before Play, and Play before the first step. The trigger takes the
// first frame, so a loop gets one pass fewer than the frames stepped.
class ControlBlocks : public BlocksFixture {
protected:
  // Tells a program that ran to its end from one still held in a loop.
  bool Playing() { return program->Execution()->IsPlaying(); }
};

struct RepeatCase {
  const char* count;
  int passesAfter30Frames;
  // Also decides what the probe behind the loop must show: no run while the loop goes on, one run
  // once it has ended.
  bool stillRunning;
};

class RepeatCounts : public ControlBlocks, public ::testing::WithParamInterface<RepeatCase> {};

} // namespace

// Count "3" gives three Body runs, one After and a stopped program well inside the 30 frames.
TEST_P(RepeatCounts, RunsTheBodyAsOftenAsTheCountSays) {
  const RepeatCase& c = GetParam();
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, c.count);
  Probe("Body", r);
  Probe("After", t);
  Finish();
  Play();
  Step(30);

  // Kept in one vector because std::count needs begin and end from the same object.
  std::vector<std::string> names = ProbeNames();
  int passes = static_cast<int>(std::count(names.begin(), names.end(), "Body"));
  EXPECT_EQ(passes, c.passesAfter30Frames);
  EXPECT_EQ(Playing(), c.stillRunning);
  // An exact count, so a loop that let control through twice would fail as well.
  EXPECT_EQ(std::count(names.begin(), names.end(), "After"), c.stillRunning ? 0 : 1);
}

// A count that is not a whole number >= 0 never equals the counter: the
// loop runs one pass per frame until Stop (29 frames after the trigger's).
INSTANTIATE_TEST_SUITE_P(Counts, RepeatCounts,
                         ::testing::Values(RepeatCase{"3", 3, false}, RepeatCase{"0", 0, false},
                                           RepeatCase{"abc", 0, false}, RepeatCase{"", 0, false},
                                           RepeatCase{"2.5", 29, true}, RepeatCase{"-1", 29, true}),
                         [](const auto& row) { return "Count_" + TextName(row.param.count); });

// The two blocks need separate expectations because they read some texts differently: "True"
// leaves the if body out but takes the first branch of the if-else.
struct TruthCase {
  const char* text;
  bool ifRunsBody;
  // False means that the second branch runs, not that neither does.
  bool ifElseTakesFirst;
};

class Truths : public ControlBlocks, public ::testing::WithParamInterface<TruthCase> {};

// Both blocks stand in one stack with the same text, so a single run checks them together and in
// order. For "True" the expected list is First, After; for "1" it is IfBody, First, After.
TEST_P(Truths, IfAndIfElseReadTheConditionText) {
  const TruthCase& c = GetParam();
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* ifBlock = program->AddBlock("Blocks/If", t);
  program->SetInput(ifBlock, 0, 0, c.text);
  Probe("IfBody", ifBlock);
  SceneObject* ifElse = program->AddBlock("Blocks/IfElse", t);
  program->SetInput(ifElse, 0, 0, c.text);
  // The last argument picks the body of the if-else that the probe goes into: 0 for the first, 1
  // for the second.
  Probe("First", ifElse, 0);
  Probe("Second", ifElse, 1);
  Probe("After", t);
  Finish();
  Play();
  Step(3);

  std::vector<std::string> expected;
  if (c.ifRunsBody) expected.push_back("IfBody");
  expected.push_back(c.ifElseTakesFirst ? "First" : "Second");
  expected.push_back("After");
  // Comparing whole lists also catches both branches running, or a body running twice.
  EXPECT_EQ(ProbeNames(), expected);
}

// If-else lowers the case before comparing with "true"; if does not.
INSTANTIATE_TEST_SUITE_P(Texts, Truths,
                         ::testing::Values(TruthCase{"1", true, true}, TruthCase{"true", true, true},
                                           TruthCase{"True", false, true}, TruthCase{"TRUE", false, true},
                                           TruthCase{"0", false, false}, TruthCase{"false", false, false},
                                           TruthCase{"yes", false, false}, TruthCase{"", false, false}),
                         [](const auto& row) { return "Text_" + TextName(row.param.text); });

// With no block in the body to take control, the If itself must hand it on to After. Stepping a
// single frame is what proves that the empty body costs no extra one.
TEST_F(ControlBlocks, IfWithHoldingConditionAndEmptyBodyGoesOnInTheSameFrame) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* ifBlock = program->AddBlock("Blocks/If", t);
  program->SetInput(ifBlock, 0, 0, "1");
  Probe("After", t);
  Finish();
  Play();
  Step();
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

// An If that kept the memory of having run its body would give one Body here instead of three.
TEST_F(ControlBlocks, IfRunsItsBodyAgainOnTheNextPassOfALoop) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "3");
  SceneObject* ifBlock = program->AddBlock("Blocks/If", r);
  program->SetInput(ifBlock, 0, 0, "true");
  Probe("Body", ifBlock);
  Finish();
  Play();
  Step(8);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"Body", "Body", "Body"}));
}

// The condition is read before the first pass, so a loop whose condition already holds gives its
// body no run at all.
TEST_F(ControlBlocks, RepeatUntilAlreadyTrueSkipsTheBody) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* until = program->AddBlock("Blocks/RepeatUntil", t);
  program->SetInput(until, 0, 0, "1");
  Probe("Body", until);
  Probe("After", t);
  Finish();
  Play();
  Step(3);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

// Of the first four frames one is the trigger's, which leaves three passes.
TEST_F(ControlBlocks, RepeatUntilRunsWhileTheConditionIsFalse) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* until = program->AddBlock("Blocks/RepeatUntil", t);
  program->SetInput(until, 0, 0, "0");
  Probe("Body", until);
  Finish();
  Play();
  Step(4);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"Body", "Body", "Body"}));
  // Changed while the program plays: the loop must read its input again before the next pass. The
  // probe count then stays at 3 and the program ends.
  program->SetInput(until, 0, 0, "true");
  Step(3);
  EXPECT_EQ(ProbeRuns().size(), 3u);
  EXPECT_FALSE(Playing());
}

// Outer loop of 2 around an inner loop of 5 that breaks on its first pass:
// the inner counter is left at 1 by the break and goes on from there.
TEST_F(ControlBlocks, BreakInsideAnIfInsideARepeatLeavesTheRepeatAndKeepsItsCounter) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* outer = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(outer, 0, 0, "2");
  SceneObject* inner = program->AddBlock("Blocks/Repeat", outer);
  program->SetInput(inner, 0, 0, "5");
  Probe("InnerBody", inner);
  SceneObject* ifBlock = program->AddBlock("Blocks/If", inner);
  program->SetInput(ifBlock, 0, 0, "1");
  // The break sits in the If, so it has to reach past that block to the nearest loop, the inner
  // Repeat, and leave the outer one running.
  program->AddBlock("Blocks/BreakLoop", ifBlock);
  Probe("NeverAfterBreak", inner);
  Probe("AfterInner", outer);
  Probe("End", t);
  Finish();
  Play();
  Step(20);

  // The first outer pass gives InnerBody and AfterInner, the second gives the same pair, then End
  // follows. NeverAfterBreak must be absent.
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"InnerBody", "AfterInner", "InnerBody", "AfterInner", "End"}));
  // Each outer pass adds one to the inner counter, 0 to 1 and then 1 to 2. Clearing it on entering
  // the loop again would leave 1.
  EXPECT_EQ(inner->GetComponent<Pyx_Ins_Repeat>()->Counter(), 2);
  EXPECT_FALSE(Playing());

  Stop();
  // The program had already ended with the counter still at 2, so it is Stop that clears it, ready
  // for the next Play.
  EXPECT_EQ(inner->GetComponent<Pyx_Ins_Repeat>()->Counter(), 0);
}

// With no loop to leave, control goes on to the next block, still within the one frame stepped.
TEST_F(ControlBlocks, BreakOutsideAnyLoopIsAnOrdinaryBlock) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  program->AddBlock("Blocks/BreakLoop", t);
  Probe("After", t);
  Finish();
  Play();
  Step();
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

TEST_F(ControlBlocks, WaitLastsUntilTheAccumulatedGameTimeReachesItsSeconds) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", t);
  // 0.5 and 0.25 are exact in binary floating point, so two subtractions give exactly 0 and the
  // frame count cannot shift through rounding.
  program->SetInput(wait, 0, 0, "0.5");
  Probe("After", t);
  Finish();
  Play();
  world->Step(0.25f); // the trigger
  world->Step(0.25f); // the wait starts: 0.25 left
  world->Step(0.25f); // 0 left
  EXPECT_TRUE(ProbeRuns().empty());
  // Reaching 0 did not release the wait in that same frame; the following one does.
  world->Step(0.25f);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

TEST_F(ControlBlocks, WaitStandsStillWhileTheTimeScaleIsZero) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", t);
  program->SetInput(wait, 0, 0, "0.5");
  Probe("After", t);
  Finish();
  Play();
  world->Step(0.25f);
  world->Step(0.25f);
  // Paused with half of the wait used up, so the check below can tell a wait that stands still
  // from one that starts over.
  program->Execution()->Pause();
  // 50 frames of 0.25 are 12.5 seconds unscaled, far more than the 0.25 still to wait.
  world->StepFrames(50, 0.25f);
  EXPECT_TRUE(ProbeRuns().empty());
  EXPECT_FLOAT_EQ(wait->GetComponent<Pyx_Ins_Wait>()->SecondsLeft(), 0.25f);
  Corvel::Time::SetTimeScale(1);
  // One frame brings the rest down to 0, the next lets After run.
  world->StepFrames(2, 0.25f);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

class ImmediateWaits : public ControlBlocks, public ::testing::WithParamInterface<const char*> {};

// The first step belongs to the trigger, so After must not have run yet. The second runs the wait
// and After together, where a wait of 0.5 would hold control back.
TEST_P(ImmediateWaits, GoOnInTheFrameTheWaitFirstRuns) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", t);
  program->SetInput(wait, 0, 0, GetParam());
  Probe("After", t);
  Finish();
  Play();
  Step();
  EXPECT_TRUE(ProbeRuns().empty());
  Step();
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

// Zero, a negative number and a word that is no number share one result: no delay.
INSTANTIATE_TEST_SUITE_P(Seconds, ImmediateWaits, ::testing::Values("0", "-2", "soon", ""),
                         [](const auto& row) { return "Seconds_" + TextName(row.param); });
