// Operation blocks sitting in inputs: evaluated when the enclosing block
// reads the input, recursively, and once for a value record.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "blocks/control/Pyx_VirtualJoystick.h"
#include "blocks/control/Pyx_VirtualJoystickButton.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/operations/Pyx_OperationRules.h"
#include "blocks/operations/Pyx_Operations.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Text.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// The tests build an operation into a block with Holder and read it back through Slot, the same
// way an enclosing block gets its value.
class OperationBlocks : public BlocksFixture {
protected:
  // A wait block whose seconds are filled by an operation of `kind`.
  SceneObject* Holder(const char* kind, SceneObject** operation) {
    // Both blocks are handed back: the wait is where the result is read, the operation is where
    // its own inputs are set.
    SceneObject* wait = program->AddBlock("Blocks/Wait");
    *operation = program->FillInput(kind, wait, 0, 0);
    return wait;
  }
  // Looks the input up anew on each call. Filling an input puts the operation in its place, so a
  // pointer taken before that would still lead to the field that was switched off.
  static I_Pyx_BlockSectionHeaderInput* Slot(SceneObject* block, int input = 0) {
    return Pyx_ProgramBuilder::InputOf(block, 0, input);
  }
};

} // namespace

TEST_F(OperationBlocks, OperationTakesTheInputsPlaceInTheHeader) {
  SceneObject* op = nullptr;
  SceneObject* wait = Holder("Blocks/Sum", &op);
  Finish();
  ASSERT_EQ(Pyx_ProgramBuilder::HeaderOf(wait, 0)->InputsArray().size(), 1u);
  EXPECT_EQ(Slot(wait)->Transform()->Owner(), op);
  EXPECT_EQ(op->GetSiblingIndex(), 0);
  // The field itself stays in the header behind the operation, switched off, which is why the
  // header still counts one input.
  EXPECT_FALSE(wait->GetChild(0)->GetChild(0)->GetChild(1)->ActiveSelf());
  EXPECT_EQ(Slot(wait)->Spot(), nullptr);
}

TEST_F(OperationBlocks, NestedOperationsEvaluateRecursivelyOnEveryRead) {
  SceneObject* outer = nullptr;
  SceneObject* wait = Holder("Blocks/Sum", &outer);
  SceneObject* inner = program->FillInput("Blocks/Multiply", outer, 0, 0);
  program->SetInput(inner, 0, 0, "2");
  program->SetInput(inner, 0, 1, "3");
  program->SetInput(outer, 0, 1, "4");
  Finish();
  // 2 times 3 is 6, plus 4 is 10.
  EXPECT_EQ(Slot(wait)->InputValues(), (Pyx_InputValues{"10", 10.0f, false}));
  program->SetInput(inner, 0, 1, "ab");
  // Neither Finish nor a frame follows the change, so the read itself must evaluate again. With
  // text in it the product repeats "ab" twice and the sum joins "abab" and "4"; the number falls
  // to 0.
  EXPECT_EQ(Slot(wait)->InputValues(), (Pyx_InputValues{"abab4", 0.0f, true}));
}

// One read of a value record runs the operation once: the text and the
// number come from the same draw, and the generator moves on by one draw.
TEST_F(OperationBlocks, RandomInAnInputIsDrawnOncePerValueRead) {
  SceneObject* random = nullptr;
  SceneObject* wait = Holder("Blocks/Random", &random);
  program->SetInput(random, 0, 0, "1");
  program->SetInput(random, 0, 1, "1000");
  Finish();

  // The standard fixes the sequence of mt19937 for a given seed, so a second generator with the
  // same seed foretells the draws of the block. Each call moves it on, which makes the second text
  // the second draw.
  std::mt19937 expected(2024);
  std::string first =
      Pyx_OperationRules::Random(Pyx_InputValues::FromText("1"), Pyx_InputValues::FromText("1000"), expected);
  std::string second =
      Pyx_OperationRules::Random(Pyx_InputValues::FromText("1"), Pyx_InputValues::FromText("1000"), expected);
  // Were both draws equal, the last check could not tell one draw from two.
  ASSERT_NE(first, second);

  Pyx_Op_Random::Seed(2024);
  Pyx_InputValues values = Slot(wait)->InputValues();
  EXPECT_EQ(values.stringValue, first);
  EXPECT_EQ(values.floatValue, Corvel::ParseNumberOr0(first));
  EXPECT_FALSE(values.isText);
  // Reading the string alone is a new read and draws again. Code that needs text and number to
  // match has to take them from one InputValues record.
  EXPECT_EQ(Slot(wait)->StringValue(), second);
}

// A random draw at the bottom of nested sums is drawn once per read however
// deep it sits; were each level to read its operand twice, the draw would
// run 2^depth times and deep nesting would never finish.
TEST_F(OperationBlocks, NestedSumsRunTheirInnermostOperationOncePerRead) {
  SceneObject* sum = nullptr;
  SceneObject* wait = Holder("Blocks/Sum", &sum);
  // Holder made the first sum and the loop adds five. Each pass sets the 1 of the current sum
  // before stepping into its first input, so the innermost sum gets its 1 after the loop. Six sums
  // add 6 to the draw: a draw of 400 reads as 406.
  for (int depth = 1; depth < 6; ++depth) {
    program->SetInput(sum, 0, 1, "1");
    sum = program->FillInput("Blocks/Sum", sum, 0, 0);
  }
  program->SetInput(sum, 0, 1, "1");
  SceneObject* random = program->FillInput("Blocks/Random", sum, 0, 0);
  program->SetInput(random, 0, 0, "1");
  program->SetInput(random, 0, 1, "1000");
  Finish();

  std::mt19937 expected(7);
  std::string first =
      Pyx_OperationRules::Random(Pyx_InputValues::FromText("1"), Pyx_InputValues::FromText("1000"), expected);
  std::string second =
      Pyx_OperationRules::Random(Pyx_InputValues::FromText("1"), Pyx_InputValues::FromText("1000"), expected);
  Pyx_Op_Random::Seed(7);
  Pyx_InputValues values = Slot(wait)->InputValues();
  EXPECT_FALSE(values.isText);
  // The tolerance leaves room for rounding on the way through six sums.
  EXPECT_NEAR(values.floatValue, Corvel::ParseNumberOr0(first) + 6.0f, 0.01f);
  // Draws from the generator the block uses. Getting the second number of the sequence proves that
  // the read took exactly one.
  EXPECT_EQ(Pyx_OperationRules::Random(Pyx_InputValues::FromText("1"), Pyx_InputValues::FromText("1000"),
                                       Pyx_Op_Random::Generator()),
            second)
      << "the read drew more than once";
}

TEST_F(OperationBlocks, RepetitionRuleInsideAProgram) {
  SceneObject* multiply = nullptr;
  SceneObject* wait = Holder("Blocks/Multiply", &multiply);
  program->SetInput(multiply, 0, 0, "공");
  program->SetInput(multiply, 0, 1, "3");
  SceneObject* division = nullptr;
  SceneObject* wait2 = Holder("Blocks/Division", &division);
  program->SetInput(division, 0, 0, "2.9");
  program->SetInput(division, 0, 1, "x");
  Finish();
  EXPECT_EQ(Slot(wait)->StringValue(), "공공공");
  // The text may stand on either side, and a count of 2.9 loses its fraction: two copies, where
  // rounding would give three.
  EXPECT_EQ(Slot(wait2)->StringValue(), "xx");
}

TEST_F(OperationBlocks, ComparisonInAConditionSteersTheProgram) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* ifBlock = program->AddBlock("Blocks/If", t);
  SceneObject* equal = program->FillInput("Blocks/Equal", ifBlock, 0, 0);
  // The texts differ but are both three characters long, and the condition holds, so the probe
  // inside the If runs.
  program->SetInput(equal, 0, 0, "abc");
  program->SetInput(equal, 0, 1, "xyz");
  Probe("SameLength", ifBlock);
  Finish();
  Play();
  Step(2);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"SameLength"}));
}

TEST_F(OperationBlocks, KeyPressedIsOneWhileItsKeyIsHeld) {
  SceneObject* op = nullptr;
  SceneObject* wait = Holder("Blocks/KeyPressed", &op);
  Finish();
  EXPECT_EQ(op->GetComponent<Pyx_Op_KeyPressed>()->Key(), Corvel::KeyCode::A);
  EXPECT_EQ(Slot(wait)->StringValue(), "0");
  Corvel::Input::QueueKey(Corvel::KeyCode::A, true);
  // A queued key counts as held once a frame has run.
  Step();
  EXPECT_EQ(Slot(wait)->StringValue(), "1");
  program->SetInput(op, 0, 0, "UpArrow");
  // A is still down, but the block now asks for another key, and the new choice counts at the next
  // read without a frame.
  EXPECT_EQ(Slot(wait)->StringValue(), "0");
}

TEST_F(OperationBlocks, PadKeyPressedIsOneWhileThatButtonIsHeld) {
  // The pad must exist before its static instance is used below, so the test stops here if the
  // template can't be made.
  ASSERT_NE(Corvel::Resources::InstantiateTemplate("Blocks/UI/VirtualJoystick", program->Root()), nullptr);
  SceneObject* op = nullptr;
  SceneObject* wait = Holder("Blocks/JoystickKeyPressed", &op);
  Finish();
  program->SetInput(op, 0, 0, "버튼 2");
  // Index 5 belongs to the option chosen above; reordering the pad's keys would break this
  // pairing. The state is set directly, so no frame is needed.
  Pyx_VirtualJoystick::instance->keys[5]->isPressed = true;
  EXPECT_EQ(Slot(wait)->StringValue(), "1");
  program->SetInput(op, 0, 0, "위");
  // The earlier button is still held, so 0 shows that the block asks for its chosen button and not
  // for any pressed one.
  EXPECT_EQ(Slot(wait)->StringValue(), "0");
}

TEST_F(OperationBlocks, NumberBlockGivesTheTextOfItsLabel) {
  SceneObject* number = nullptr;
  SceneObject* wait = Holder("Blocks/Number", &number);
  Finish();
  EXPECT_EQ(Slot(wait)->InputValues(), (Pyx_InputValues{"1", 1.0f, false}));
  number->GetComponent<Pyx_Var_Number>()->Number->SetText("2.5");
  // The label is read afresh without a frame or an update call, and its text is parsed, so 2.5
  // arrives as a number.
  EXPECT_EQ(Slot(wait)->InputValues(), (Pyx_InputValues{"2.5", 2.5f, false}));
}
