// A trigger's script flattened into its instruction array: every block once,
// a block with bodies again after each body, and the jump locations of each.
#include <gtest/gtest.h>
#include <vector>

#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Checks how a trigger's blocks become one linear instruction array and which indices each block
// is given to jump to. Objects() turns the array back into the blocks' objects so that a test can
// compare the order, while LocationsArray() holds the indices. A block with bodies gets one
// location for the start of each body and a last one for what follows it; a simple block gets only
// the index after its own. The array is built at a drop, so a test that edits afterwards must drop
// again to see the change.
class Flattening : public BlocksFixture {
protected:
  static Pyx_InstructionBase* InstructionOf(SceneObject* block) { return block->GetComponent<Pyx_InstructionBase>(); }
  static Pyx_BlocksStack* StackOf(SceneObject* trigger) { return trigger->GetComponent<Pyx_BlocksStack>(); }

  // The array as the blocks' objects, for comparing with the expected order.
  static std::vector<SceneObject*> Objects(Pyx_BlocksStack* stack) {
    std::vector<SceneObject*> out;
    for (const auto& instruction : stack->InstructionsArray()) {
      // The array holds instructions, and the cast finds the component behind each one. An entry
      // that is no component becomes null and so fails the comparison instead of being skipped.
      auto* component = dynamic_cast<Corvel::Component*>(instruction.Get());
      out.push_back(component ? component->Owner() : nullptr);
    }
    return out;
  }
};

} // namespace

TEST_F(Flattening, TriggerRepeatAndFollowerGiveTheSixEntriesWithTheirLocations) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  SceneObject* a = Probe("A", r);
  SceneObject* b = Probe("B", r);
  SceneObject* c = Probe("C", t);
  Finish();

  Pyx_BlocksStack* stack = StackOf(t);
  // The indices run t 0, r 1, a 2, b 3, r 4, c 5. The second r is where the end of the body leads
  // back to the loop.
  EXPECT_EQ(Objects(stack), (std::vector<SceneObject*>{t, r, a, b, r, c}));
  EXPECT_EQ(stack->ArrayLength(), 6);
  EXPECT_EQ(InstructionOf(t)->LocationsArray(), (std::vector<int>{1, 0}));
  // The body starts at 2, and 5 is the entry after the second r, where the run goes on when the
  // loop is done.
  EXPECT_EQ(InstructionOf(r)->LocationsArray(), (std::vector<int>{2, 5}));
  EXPECT_EQ(InstructionOf(a)->LocationsArray(), (std::vector<int>{3}));
  EXPECT_EQ(InstructionOf(b)->LocationsArray(), (std::vector<int>{4}));
  // 6 equals the array's length, so the last block points just past the end.
  EXPECT_EQ(InstructionOf(c)->LocationsArray(), (std::vector<int>{6}));
  EXPECT_EQ(InstructionOf(r)->LastLocation(), 5);
  EXPECT_EQ(InstructionOf(c)->LastLocation(), 6);
}

TEST_F(Flattening, IfElseAppearsBeforeAndAfterEachOfItsTwoBodies) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* ifElse = program->AddBlock("Blocks/IfElse", t);
  SceneObject* x = Probe("X", ifElse, 0);
  SceneObject* y = Probe("Y", ifElse, 0);
  SceneObject* z = Probe("Z", ifElse, 1);
  SceneObject* after = Probe("After", t);
  Finish();

  Pyx_BlocksStack* stack = StackOf(t);
  EXPECT_EQ(Objects(stack), (std::vector<SceneObject*>{t, ifElse, x, y, ifElse, z, ifElse, after}));
  // With the order t 0, ifElse 1, x 2, y 3, ifElse 4, z 5, ifElse 6, after 7, the first body
  // starts at 2, the second at 5, and the script goes on at 7. Both y and z lead to the ifElse
  // entry that closes their own body, 4 and 6.
  EXPECT_EQ(InstructionOf(ifElse)->LocationsArray(), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(InstructionOf(y)->LocationsArray(), (std::vector<int>{4}));
  EXPECT_EQ(InstructionOf(z)->LocationsArray(), (std::vector<int>{6}));
  EXPECT_EQ(InstructionOf(after)->LocationsArray(), (std::vector<int>{8}));
}

TEST_F(Flattening, SimpleBlockHasOneLocationAndEmptyTriggerOnlyItself) {
  SceneObject* empty = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", t);
  Finish();

  EXPECT_EQ(Objects(StackOf(empty)), (std::vector<SceneObject*>{empty}));
  EXPECT_EQ(InstructionOf(wait)->LocationsArray(), (std::vector<int>{2}));
}

TEST_F(Flattening, EveryInstructionLearnsItsStackAndTheEnvironmentsTarget) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/RepeatForever", t);
  SceneObject* a = Probe("A", r);
  Finish();

  for (SceneObject* block : {t, r, a}) {
    // The probe sits inside the loop, yet its stack is the trigger's: nesting makes no stack of
    // its own.
    EXPECT_EQ(InstructionOf(block)->BlocksStack(), StackOf(t)) << block->Name();
    EXPECT_EQ(InstructionOf(block)->TargetObject(), program->Env()->TargetObject()) << block->Name();
  }
}

// A trigger built with its script inside starts together with its blocks;
// the blocks' own start must not blank the locations the stack gave them.
TEST_F(Flattening, ScriptBuiltBeforeTheFirstFrameRunsWithoutAnotherDrop) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "2");
  Probe("A", r);
  Probe("C", t);
  Step();
  // The order is t 0, r 1, A 2, r 3, C 4, so the body starts at 2 and the loop leaves to 4.
  EXPECT_EQ(InstructionOf(r)->LocationsArray(), (std::vector<int>{2, 4}));

  Play();
  Step(6);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"A", "A", "C"}));
}

TEST_F(Flattening, EditingReflattensAtTheNextDrop) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("A", t);
  Finish();
  ASSERT_EQ(StackOf(t)->ArrayLength(), 2);

  Probe("B", t);
  Step();
  // A frame alone does not rebuild the array; the new block joins it only at the drop.
  EXPECT_EQ(StackOf(t)->ArrayLength(), 2);
  program->Drop();
  EXPECT_EQ(StackOf(t)->ArrayLength(), 3);
}

// A block marked for destruction stays a child until the frame ends, but is
// no longer part of the program.
TEST_F(Flattening, BlockBeingDestroyedIsLeftOutAtOnce) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* a = Probe("A", t);
  Probe("B", t);
  Finish();

  world->Destroy(a);
  program->Drop();
  // The trigger and B. There is no step between Destroy and Drop, so A is still a child here and
  // would make the length 3 if it were counted.
  EXPECT_EQ(StackOf(t)->ArrayLength(), 2);
}
