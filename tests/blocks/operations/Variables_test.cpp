// The variables manager, its two events, and the blocks that set, add to
// and read variables.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/operations/Pyx_VariableStatement.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ParamNames.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Tests act on the program's variables manager or run blocks that use it, then check the stored
// values and the recorded events. The listeners are set up in the constructor, before a test body
// starts, so changes made by blocks are recorded as well as direct calls.
class Variables : public BlocksFixture {
protected:
  Variables() {
    // Both listeners append to the same vector, which lets a test check the order of the two
    // events and not just their number. They capture this, so they are valid only while the
    // fixture lives.
    Pyx_EventsManager::StartListening(PyxEtenvTypes::OnAnyVariableAddedOrRemoved,
                                      [this] { events.push_back("names"); });
    Pyx_EventsManager::StartListening(PyxEtenvTypes::OnAnyVariableValueChanged, [this] { events.push_back("value"); });
  }

  Pyx_VariablesManager& Manager() { return *program->Variables(); }
  // Input 0 of section 0 is the variable's name in the set and add blocks. The dropdown sits on
  // the same scene object as that input.
  static Corvel::Dropdown* NameChooser(SceneObject* block) {
    return Pyx_ProgramBuilder::InputOf(block, 0, 0)->Transform()->Owner()->GetComponent<Corvel::Dropdown>();
  }

  // A play trigger whose script is one variable statement; runs it once.
  void RunStatement(const char* kind, const std::string& name, const std::string& value) {
    SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
    SceneObject* statement = program->AddBlock(kind, t);
    // The name dropdown gets its options when the block starts, so this must come before the name
    // is chosen. For the same reason the variable has to exist before RunStatement is called.
    Finish();
    // A failed ASSERT leaves only this helper; the calling test still goes on to its own check.
    ASSERT_TRUE(program->SetInput(statement, 0, 0, name));
    ASSERT_TRUE(program->SetInput(statement, 0, 1, value));
    Play();
    Step(2);
  }

  // "names" and "value" entries in the order raised. Tests clear it after their setup to look at
  // one action alone.
  std::vector<std::string> events;
};

} // namespace

TEST_F(Variables, NewNameRaisesNamesThenValueAndAnUpdateOnlyValue) {
  Manager().AddOrUpdateVariable("score", "0");
  // A new name is announced before its value, so a listener that reacts to the value already had
  // the chance to list the name.
  EXPECT_EQ(events, (std::vector<std::string>{"names", "value"}));
  events.clear();
  Manager().AddOrUpdateVariable("score", "7");
  EXPECT_EQ(events, (std::vector<std::string>{"value"}));
  EXPECT_EQ(Manager().GetVariableStringValue("score"), "7");
}

TEST_F(Variables, RemovingRaisesNamesWhetherOrNotTheNameExisted) {
  Manager().AddOrUpdateVariable("a", "1");
  events.clear();
  Manager().RemoveVariable("a");
  // Removing a name that was never added still raises the names event. Neither removal raises a
  // value event.
  Manager().RemoveVariable("never");
  EXPECT_EQ(events, (std::vector<std::string>{"names", "names"}));
  EXPECT_FALSE(Manager().ContainsVariable("a"));
}

TEST_F(Variables, ReadsOfAMissingNameAreSafeValues) {
  Manager().AddOrUpdateVariable("word", "egg");
  EXPECT_EQ(Manager().GetVariableStringValue("missing"), "");
  EXPECT_EQ(Manager().GetVariableFloatValue("missing"), 0.0f);
  // A stored text that is no number reads as 0, the same float as a missing name. Only
  // GetVariableValues tells the two apart, by its text and its text flag.
  EXPECT_EQ(Manager().GetVariableFloatValue("word"), 0.0f);
  EXPECT_EQ(Manager().GetVariableValues("missing"), (Pyx_InputValues{"", 0.0f, false}));
  EXPECT_EQ(Manager().GetVariableValues("word"), (Pyx_InputValues{"egg", 0.0f, true}));
  // The argument is a name, not a value: no variable is called " 2.5", so the answer is the
  // missing one. Two lines on, the same text is stored as a value; it keeps its space, reads as
  // 2.5 and is no text.
  EXPECT_EQ(Manager().GetVariableValues(" 2.5"), (Pyx_InputValues{"", 0.0f, false}));
  Manager().AddOrUpdateVariable("n", " 2.5");
  EXPECT_EQ(Manager().GetVariableValues("n"), (Pyx_InputValues{" 2.5", 2.5f, false}));
}

struct AddCase {
  const char* old;
  const char* amount;
  const char* stored;
};

// Variables already derives from a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class AddVariable : public Variables, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddVariable, StoresTheSumOrTheJoinedTexts) {
  Manager().AddOrUpdateVariable("n", GetParam().old);
  RunStatement("Blocks/AddVariable", "n", GetParam().amount);
  EXPECT_EQ(Manager().GetVariableStringValue("n"), GetParam().stored);
}

// Expected texts follow the join-or-add rule: "2" and "b" give "2b", "-1" and "-1" give "-2". An
// empty amount leaves "2" as it was. 0.5 and 0.25 are exact in binary, so their sum prints as
// "0.75".
INSTANTIATE_TEST_SUITE_P(Table, AddVariable,
                         ::testing::Values(AddCase{"2", "3", "5"}, AddCase{"2", "b", "2b"}, AddCase{"a", "1", "a1"},
                                           AddCase{"0.5", "0.25", "0.75"}, AddCase{"2", "", "2"},
                                           AddCase{"-1", "-1", "-2"}),
                         [](const auto& row) {
                           using ZarvoTest::TextName;
                           // Both operands go into the name because several rows share the old
                           // value "2".
                           return TextName(row.param.old) + "_Plus_" + TextName(row.param.amount);
                         });

TEST_F(Variables, SetVariableStoresTheTextOfItsValue) {
  Manager().AddOrUpdateVariable("name", "0");
  // The start value "0" shows that setting replaces the value: joining would have stored "0렉스".
  RunStatement("Blocks/SetVariable", "name", "렉스");
  EXPECT_EQ(Manager().GetVariableStringValue("name"), "렉스");
}

TEST_F(Variables, VariableBlockReadsTheValueOrTheEmptyText) {
  Manager().AddOrUpdateVariable("eggs", "3");
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  SceneObject* read = program->FillInput("Blocks/Variable", wait, 0, 0);
  // The block finds its variable by the text it shows, so changing that text points it at another
  // variable.
  read->GetComponentInChildren<Corvel::Text>()->SetText("eggs");
  Finish();
  I_Pyx_BlockSectionHeaderInput* label = Pyx_ProgramBuilder::InputOf(read, 0, 0);
  label->UpdateValues();
  // The value is read from the Wait block's input, not from the variable block, so this also
  // covers the way a nested operation's result reaches the input it fills.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(wait, 0, 0)->InputValues(), (Pyx_InputValues{"3", 3.0f, false}));

  read->GetComponentInChildren<Corvel::Text>()->SetText("nothing");
  label->UpdateValues();
  // Through the block, a missing variable arrives as an empty text with the text flag set, whereas
  // the manager itself answers with the flag unset.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(wait, 0, 0)->InputValues(), (Pyx_InputValues{"", 0.0f, true}));
}

TEST_F(Variables, NameChooserListsTheNamesAndKeepsTheChosenOne) {
  Manager().AddOrUpdateVariable("first", "0");
  SceneObject* set = program->AddBlock("Blocks/SetVariable");
  Finish();
  // A block made after the variables lists them at once.
  EXPECT_EQ(NameChooser(set)->OptionTexts(), (std::vector<std::string>{"first"}));
  // Listing options chooses none of them, even when there is only one.
  EXPECT_EQ(NameChooser(set)->Value(), Corvel::Dropdown::kNone);

  program->SetInput(set, 0, 0, "first");
  Manager().AddOrUpdateVariable("second", "0");
  EXPECT_EQ(NameChooser(set)->OptionTexts(), (std::vector<std::string>{"first", "second"}));
  // Adding a name renews the options but must not lose the current choice.
  EXPECT_EQ(NameChooser(set)->SelectedText(), "first");
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(set, 0, 0)->StringValue(), "first");

  // Changing a value lists nothing again; removing the chosen name leaves none chosen.
  Manager().AddOrUpdateVariable("first", "9");
  Manager().RemoveVariable("first");
  EXPECT_EQ(NameChooser(set)->OptionTexts(), (std::vector<std::string>{"second"}));
  // After the removal "second" moves to index 0, where "first" was. Keeping the old index would
  // silently switch the block to another variable, so the choice has to be dropped.
  EXPECT_EQ(NameChooser(set)->Value(), Corvel::Dropdown::kNone);
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(set, 0, 0)->StringValue(), "");
}
