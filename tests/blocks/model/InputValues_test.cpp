// What the inputs of a block yield: literals parsed as culture-independent
// numbers, the chosen option of a dropdown, and nothing for nothing.
#include <gtest/gtest.h>

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_InputValues.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ParamNames.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// One row of the table: the text put into the field and the whole record expected from it, in the
// order string, number, text flag. Text that is no number still carries a number, 0.
struct LiteralCase {
  const char* text;
  Pyx_InputValues values;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LiteralCase; a failure then shows the text of the row rather than the raw bytes of the struct.
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// WithParamInterface adds just GetParam, because BlocksFixture already brings the GoogleTest base
// class; TestWithParam would bring in a second one.
class Literals : public BlocksFixture, public ::testing::WithParamInterface<LiteralCase> {};

class Inputs : public BlocksFixture {};

} // namespace

// In an input that takes text as well as numbers (a sum's).
TEST_P(Literals, FieldTextIsTheValueAndANumberWhenItParses) {
  SceneObject* sum = program->AddBlock("Blocks/Sum");
  Step();
  ASSERT_TRUE(program->SetInput(sum, 0, 0, GetParam().text));
  // Checked through the block and then straight through the parser: if the first comparison fails
  // alone, the fault lies in the way from field to value and not in the parsing.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(sum, 0, 0)->InputValues(), GetParam().values);
  EXPECT_EQ(Pyx_InputValues::FromText(GetParam().text), GetParam().values);
}

// Commas are skipped wherever they stand, so "3,5" is 35 and not 3.5. Spaces around a number don't
// hinder parsing but stay in the string, exponents count, and hexadecimal is text. The last
// argument turns each text into a test name, since GoogleTest takes letters, digits and
// underscores there and "3.5" would be refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Literals,
    ::testing::Values(LiteralCase{"3.5", {"3.5", 3.5f, false}}, LiteralCase{"abc", {"abc", 0.0f, true}},
                      LiteralCase{"", {"", 0.0f, true}}, LiteralCase{" -2 ", {" -2 ", -2.0f, false}},
                      LiteralCase{"1,000", {"1,000", 1000.0f, false}}, LiteralCase{"1e3", {"1e3", 1000.0f, false}},
                      LiteralCase{"3,5", {"3,5", 35.0f, false}}, LiteralCase{"0x10", {"0x10", 0.0f, true}},
                      LiteralCase{"삼", {"삼", 0.0f, true}}),
    [](const auto& row) { return ZarvoTest::TextName(row.param.text); });

TEST_F(Inputs, TypingIntoTheFieldUpdatesTheValuesAtOnce) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  Step();
  I_Pyx_BlockSectionHeaderInput* input = Pyx_ProgramBuilder::InputOf(wait, 0, 0);
  EXPECT_EQ(input->InputValues(), (Pyx_InputValues{"1", 1.0f, false}));
  // The text is set on the field itself and no frame runs before the reads, so the values have to
  // follow the change at once.
  input->Transform()->Owner()->GetComponent<Corvel::InputField>()->SetText("7");
  EXPECT_EQ(input->FloatValue(), 7.0f);
  EXPECT_EQ(input->StringValue(), "7");
}

// A field keeps the first 64 characters (code points) of what comes in,
// typed or read from a saved program.
TEST_F(Inputs, AFieldHoldsAtMostSixtyFourCharacters) {
  SceneObject* sum = program->AddBlock("Blocks/Sum");
  Step();
  ASSERT_TRUE(program->SetInput(sum, 0, 0, std::string(100000, 'a')));
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(sum, 0, 0)->StringValue(), std::string(64, 'a'));
  std::string korean;
  for (int i = 0; i < 70; ++i) korean += "공";
  ASSERT_TRUE(program->SetInput(sum, 0, 1, korean));
  // Each of these characters takes three bytes in UTF-8, so 64 of them are 192 bytes. A limit
  // counted in bytes would stop after 21 characters and cut the next one apart.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(sum, 0, 1)->StringValue(), korean.substr(0, 64 * 3));

  std::string text = Pyx_ProgramFile::ProgramText(program->Env());
  const std::size_t value = text.find(std::string(64, 'a'));
  ASSERT_NE(value, std::string::npos);
  // The saved value becomes 100000 b's followed by the 64 a's, longer than a field could have
  // saved it. Loading has to cut it again, which leaves 64 b's and no a.
  text.insert(value, std::string(100000, 'b'));
  // The old block goes and a frame passes before loading, so the one block counted below is the
  // loaded one. The pointer to the sum must not be used from here on.
  program->Env()->ClearBlocks();
  Step();
  ASSERT_TRUE(Pyx_ProgramFile::LoadText(text, program->Env()).ok);
  program->Env()->UpdateBlocksList();
  ASSERT_EQ(program->Env()->BlocksList().size(), 1u);
  SceneObject* loaded = program->Env()->BlocksList()[0]->Transform()->Owner();
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(loaded, 0, 0)->StringValue(), std::string(64, 'b'));
}

TEST_F(Inputs, DropdownYieldsTheChosenOptionAndNothingWithoutOptions) {
  SceneObject* rotate = program->AddBlock("Blocks/RotateAxis");
  SceneObject* set = program->AddBlock("Blocks/SetVariable");
  Step();
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(rotate, 0, 0)->StringValue(), "Y axis");
  program->SetInput(rotate, 0, 0, "Z axis");
  // An option is text with the number 0, and choosing it by its caption shows in the values
  // without a frame in between.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(rotate, 0, 0)->InputValues(), (Pyx_InputValues{"Z axis", 0.0f, true}));
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(set, 0, 0)->InputValues(), (Pyx_InputValues{"", 0.0f, true}));
}

TEST_F(Inputs, VariableLabelIsAlwaysText) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  SceneObject* read = program->FillInput("Blocks/Variable", wait, 0, 0);
  Step();
  I_Pyx_BlockSectionHeaderInput* label = Pyx_ProgramBuilder::InputOf(read, 0, 0);
  // In a field "42" would parse as the number 42; in the label it stays text with the number 0.
  read->GetComponentInChildren<Corvel::Text>()->SetText("42");
  label->UpdateValues();
  EXPECT_EQ(label->InputValues(), (Pyx_InputValues{"42", 0.0f, true}));
}

// A disabled input clears every listener of its field's change event.
TEST_F(Inputs, DisabledInputDropsEveryChangeListener) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  Step();
  SceneObject* fieldObject = Pyx_ProgramBuilder::InputOf(wait, 0, 0)->Transform()->Owner();
  auto* field = fieldObject->GetComponent<Corvel::InputField>();
  int heard = 0;
  field->onValueChanged.AddListener([&heard](const std::string&) { ++heard; });
  fieldObject->SetActive(false);
  // This counts the listener added above as well as the input's own, so outside code that listens
  // to a field loses its place when the input is disabled.
  EXPECT_EQ(field->onValueChanged.ListenerCount(), 0u);
  fieldObject->SetActive(true);
  field->SetText("5");
  EXPECT_EQ(heard, 0);
  // The input listens again once enabled, or the value would not have become 5. The test's
  // listener is not put back, so its count stays 0.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(wait, 0, 0)->FloatValue(), 5.0f);
}

TEST_F(Inputs, FieldGrowsWithItsTextButNeverBelowSeventy) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  Step();
  SceneObject* fieldObject = Pyx_ProgramBuilder::InputOf(wait, 0, 0)->Transform()->Owner();
  auto* rect = dynamic_cast<Corvel::RectTransform*>(fieldObject->GetTransform());
  auto* field = fieldObject->GetComponent<Corvel::InputField>();
  EXPECT_FLOAT_EQ(rect->Size().x, 70.0f);
  field->SetText("123456789012345678901234567890");
  // The width is that of the text plus 35. It is computed from the text component because it
  // depends on the font.
  float wide = field->TextComponent()->PreferredWidth() + 35.0f;
  // Without this a short text would let the next check pass on a field that never grew past its
  // minimum of 70.
  ASSERT_GT(wide, 70.0f);
  EXPECT_FLOAT_EQ(rect->Size().x, wide);
  field->SetText("");
  EXPECT_FLOAT_EQ(rect->Size().x, 70.0f);
}

namespace {

// What is typed, and what the field holds once editing has ended.
struct CapCase {
  const char* typed;
  const char* kept;
  bool inSum;  // typed into a sum's input, which takes text too, not a wait's
};

} // namespace

// With a largest number set on the environment, a number typed above it is
// brought back to it when editing ends, in blocks nested anywhere below;
// text and numbers within the cap stay as typed.
TEST_F(Inputs, NumbersTypedAboveTheEnvironmentsLargestComeBackToIt) {
  // The wait sits inside a repeat, so its input has to find the environment's number from a nested
  // block; the sum lies at the top level.
  program->Env()->largestInputNumber = 4;
  SceneObject* repeat = program->AddBlock("Blocks/Repeat");
  SceneObject* wait = program->AddBlock("Blocks/Wait", repeat);
  SceneObject* sum = program->AddBlock("Blocks/Sum");
  Step();
  // 4 itself stays, as the limit is included, and 4.5 becomes 4. -7 stays because the limit works
  // upwards and not on the size of the number. "1e3" is compared as 1000, not as text. Both fields
  // are used again from row to row, so each row starts with what the one before left.
  for (CapCase c : {CapCase{"9", "4", false}, CapCase{"4", "4", false}, CapCase{"3", "3", false},
                    CapCase{"4.5", "4", false}, CapCase{"-7", "-7", false}, CapCase{"", "", false},
                    CapCase{"1e3", "4", true}, CapCase{"abc", "abc", true}, CapCase{"9", "4", true}}) {
    SceneObject* block = c.inSum ? sum : wait;
    auto* field = Pyx_ProgramBuilder::InputOf(block, 0, 0)->Transform()->Owner()->GetComponent<Corvel::InputField>();
    field->ActivateInputField();
    field->SetText(c.typed);
    // The limit must wait for the end of editing; applied at each change it would replace the text
    // under the user's hands.
    EXPECT_EQ(field->GetText(), c.typed) << "while typing " << c.typed;
    field->DeactivateInputField();
    EXPECT_EQ(field->GetText(), c.kept) << c.typed;
    EXPECT_EQ(Pyx_ProgramBuilder::InputOf(block, 0, 0)->StringValue(), c.kept) << c.typed;
  }
}

TEST_F(Inputs, WithoutALargestNumberAnyNumberStays) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  Step();
  auto* field = Pyx_ProgramBuilder::InputOf(wait, 0, 0)->Transform()->Owner()->GetComponent<Corvel::InputField>();
  // Same steps as in the capped test, so it is the end of editing that must leave 900 alone when
  // the largest number keeps its default.
  field->ActivateInputField();
  field->SetText("900");
  field->DeactivateInputField();
  EXPECT_EQ(field->GetText(), "900");
}
