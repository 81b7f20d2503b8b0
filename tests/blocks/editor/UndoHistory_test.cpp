// Undo and redo over every kind of edit, compared as the program's XML,
// a hundred steps back, the keys, and deleting the selected block.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

using namespace ZarvoTest;
using Corvel::Input;
using Corvel::KeyCode;
using Corvel::SceneObject;

namespace {

// Checks the undo history by comparing the whole program as text before an edit, after it, after
// an undo and after a redo. The fixture builds a trigger with a wait and a colour block inside,
// plus a loose wait, and adds the history and the editor keys. Edits are applied directly to the
// blocks, and frames then pass so that the history can record them. An undo rebuilds the blocks,
// so pointers from the constructor must not be used after one. The members are public because the
// table of edits works on the fixture from outside.
class UndoHistory : public BlocksFixture {
public:
  UndoHistory() {
    // Input is static, so keys and buttons left down by an earlier test are cleared here, and this
    // test's own in the destructor.
    Input::Reset();
    play = program->AddBlock("Blocks/WhenPlayClicked");
    wait = program->AddBlock("Blocks/Wait", play);
    color = program->AddBlock("Blocks/ChangeColor", play);
    loose = program->AddBlock("Blocks/Wait");
    loose->GetTransform()->SetPosition({400, 100, 0});
    SceneObject* editor = SceneObject::Create("UndoHistory", program->Root());
    history = editor->AddComponent<Pyx_UndoHistory>();
    keys = editor->AddComponent<Pyx_EditorKeys>();
    Finish();
  }
  ~UndoHistory() override { Input::Reset(); }

  Pyx_ProgramBuilder& Program() { return *program; }
  // An undo rebuilds the blocks; these find them again.
  SceneObject* CurrentPlay() {
    // Blocks are found by name among the top-level ones, and the result is nullptr when the
    // trigger is gone. CurrentWait relies on it being there and on the wait being first in its
    // body.
    program->Env()->UpdateBlocksList();
    for (const auto& block : program->Env()->BlocksList()) {
      if (block->Transform()->Owner()->Name() == "WhenPlayClicked") return block->Transform()->Owner();
    }
    return nullptr;
  }
  SceneObject* CurrentWait() { return Pyx_ProgramBuilder::BodyOf(CurrentPlay(), 0)->GetChild(0); }
  Corvel::World& TheWorld() { return *world; }

  // The program and the variables' names, as the pupil sees them.
  std::string State() {
    // The text holds the blocks' positions, so they are laid out first. Otherwise two equal
    // programs could differ only by a layout still due.
    Pyx_UndoHistory::LayOut(program->Env());
    std::string state = Pyx_ProgramFile::ProgramText(program->Env());
    // Only the names are written, so a changed value does not show in the state. A new variable
    // with no block shows through these lines.
    for (const auto& [name, value] : program->Variables()->variablesList()) state += "variable " + name + "\n";
    return state;
  }
  // What an edit leaves behind settles over the next frames.
  void Settle() { Step(2); }
  void Type(SceneObject* block, const std::string& text) {
    // Takes the field through a full edit: activated, changed, then left, as when a pupil types
    // and clicks away.
    auto* field = Pyx_ProgramBuilder::InputOf(block, 0, 0)->Transform()->Owner()->GetComponent<Corvel::InputField>();
    field->ActivateInputField();
    field->SetText(text);
    field->DeactivateInputField();
  }
  void Press(std::initializer_list<KeyCode> chord) {
    // The whole chord goes down in one frame and comes up in the next, so modifier and letter are
    // seen together.
    for (KeyCode key : chord) Input::QueueKey(key, true);
    Step();
    for (KeyCode key : chord) Input::QueueKey(key, false);
    Step();
  }

  SceneObject* play = nullptr;
  SceneObject* wait = nullptr;
  SceneObject* color = nullptr;
  SceneObject* loose = nullptr;
  Pyx_UndoHistory* history = nullptr;
  Pyx_EditorKeys* keys = nullptr;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct Edit {
  const char* name;
  std::function<void(UndoHistory&)> apply;
};

class UndoHistoryEdits : public UndoHistory, public ::testing::WithParamInterface<Edit> {
protected:
  // Makes the class concrete. The class that TEST_P generates overrides this with the real body.
  void TestBody() override {}
};

// Each as the editor leaves it: the change, then the pointer release.
const Edit kEdits[] = {
    {"DropIntoABody",
     [](UndoHistory& t) {
       t.loose->SetParent(Pyx_ProgramBuilder::BodyOf(t.play, 0));
       t.Program().Drop();
     }},
    {"DropBelowABlock",
     [](UndoHistory& t) {
       t.loose->SetParent(Pyx_ProgramBuilder::BodyOf(t.play, 0));
       // Index 1 is the second place in the body: below the wait and above the colour block.
       t.loose->SetSiblingIndex(1);
       t.Program().Drop();
     }},
    {"DropOnTheCanvas",
     [](UndoHistory& t) {
       t.wait->SetParent(t.Program().Env()->Owner());
       t.Program().Drop();
     }},
    {"DeleteByDroppingOffTheCanvas",
     [](UndoHistory& t) {
       t.TheWorld().Destroy(t.wait);
       t.Program().Drop();
     }},
    {"DeleteATrigger",
     [](UndoHistory& t) {
       Pyx_BlockUtils::RemoveBlock(t.play->GetComponent<I_Pyx_Block>());
       t.Program().Drop();
     }},
    {"Duplicate",
     [](UndoHistory& t) {
       Pyx_BlockUtils::DuplicateBlock(t.play->GetComponent<I_Pyx_Block>());
       t.Program().Drop();
     }},
    {"OperationIntoAnInput",
     [](UndoHistory& t) {
       t.Program().FillInput("Blocks/Sum", t.wait, 0, 0);
       t.Program().Drop();
     }},
    {"InputText", [](UndoHistory& t) { t.Type(t.wait, "2.5"); }},
    {"DropdownChoice",
     [](UndoHistory& t) { Pyx_ProgramBuilder::InputOf(t.color, 0, 0)->Transform()->Owner()->GetComponent<Corvel::Dropdown>()->SetValue(3); }},
    {"NewVariable", [](UndoHistory& t) { t.Program().Variables()->AddOrUpdateVariable("lives", "0"); }},
    {"Load",
     [](UndoHistory& t) {
       Pyx_ProgramFile::LoadText("<Block><blockName>Repeat</blockName><position>(5.00, 5.00, 0.00)</position>"
                                 "<isVariable>false</isVariable><varName /><sections /></Block>\n#\n",
                                 t.Program().Env());
       // No pointer release follows a load, so the history is told directly to record it.
       Pyx_UndoHistory::Record();
     }},
};

TEST_P(UndoHistoryEdits, UndoAndRedoRestoreTheExactProgram) {
  const std::string before = State();
  GetParam().apply(*this);
  Settle();
  const std::string after = State();
  // An edit that left the text unchanged would make the comparisons below pass without testing
  // anything, so the test stops here.
  ASSERT_NE(after, before);
  ASSERT_EQ(history->UndoSteps(), 1);

  ASSERT_TRUE(history->Undo());
  Settle();
  EXPECT_EQ(State(), before);
  EXPECT_EQ(history->UndoSteps(), 0);
  ASSERT_TRUE(history->Redo());
  Settle();
  EXPECT_EQ(State(), after);
  EXPECT_EQ(history->UndoSteps(), 1);
  EXPECT_EQ(history->RedoSteps(), 0);
  // The restored program runs: every trigger is registered once.
  int triggers = 0;
  program->Env()->UpdateBlocksList();
  for (const auto& block : program->Env()->BlocksList()) triggers += block->Type() == BlockTypeEnum::trigger;
  // Each top-level trigger needs one stack. A rebuild that left old stacks behind would give more
  // stacks than triggers, and one that forgot to register would give fewer.
  EXPECT_EQ(static_cast<int>(program->Execution()->BlocksStacksArray().size()), triggers);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoHistoryEdits, ::testing::ValuesIn(kEdits),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace

TEST_F(UndoHistory, GoesAHundredStepsBack) {
  // Edit i writes 100 + i, so the values run from 101 to 220. With 100 steps kept, the first 20
  // edits can no longer be undone.
  for (int i = 1; i <= 120; ++i) {
    Type(wait, std::to_string(100 + i));
    Settle();
  }
  EXPECT_EQ(history->UndoSteps(), Pyx_UndoHistory::kStepsKept);
  for (int i = 0; i < Pyx_UndoHistory::kStepsKept; ++i) ASSERT_TRUE(history->Undo()) << i;
  Settle();
  // 100 undos from 220 lead back to 120, the value that edit 20 wrote.
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(CurrentWait(), 0, 0)->StringValue(), "120");
  EXPECT_FALSE(history->Undo());
  EXPECT_EQ(history->RedoSteps(), 100);
}

TEST_F(UndoHistory, AClickThatChangesNothingIsNoStep) {
  // A release makes the history look for a change. The program is the same as before, so no step
  // is added.
  program->Drop();
  Settle();
  EXPECT_EQ(history->UndoSteps(), 0);
  EXPECT_FALSE(history->Undo());
}

// A step holding a block the canvas no longer offers is not put back,
// undone or redone; the program stays as it is.
TEST_F(UndoHistory, AStepWithABlockTheCanvasNoLongerOffersIsNotPutBack) {
  Type(wait, "2");
  Settle();
  ASSERT_TRUE(history->Undo());
  Settle();
  ASSERT_TRUE(history->CanRedo());
  // The program still holds a ChangeColor block, which this set leaves out, so each recorded state
  // contains a block that is not offered.
  program->Env()->offeredBlocks = std::set<std::string>{"WhenPlayClicked", "Wait"};
  const std::string now = State();
  EXPECT_FALSE(history->Redo()) << "the steps hold ChangeColor";
  // The undo above rebuilt the blocks, so the wait has to be looked up again.
  Type(CurrentWait(), "3");
  Settle();
  EXPECT_FALSE(history->Undo());
  EXPECT_EQ(State().find("<value>2</value>"), std::string::npos);
  // The state differs from the earlier one because the "3" typed since is still there: the refused
  // undo changed nothing.
  EXPECT_NE(now, State());

  program->Env()->offeredBlocks.reset();
  // The refused undo did not use up its step, so it works once the limit is lifted.
  EXPECT_TRUE(history->Undo());
}

TEST_F(UndoHistory, ANewEditAfterAnUndoDropsTheRedoSteps) {
  Type(wait, "2");
  Settle();
  ASSERT_TRUE(history->Undo());
  Settle();
  ASSERT_TRUE(history->CanRedo());
  Type(CurrentWait(), "3");
  Settle();
  EXPECT_FALSE(history->CanRedo());
  // The undo left 0 steps back and 1 forward. The new edit makes that 1 back and 0 forward.
  EXPECT_EQ(history->UndoSteps(), 1);
}

TEST_F(UndoHistory, WaitsForThePointerToComeUp) {
  Input::QueueMouseButton(Corvel::MouseButton::Left, true);
  Type(wait, "9");
  // The text changes while the button is down, and however many frames pass, no step is recorded
  // until it is released.
  Step(3);
  EXPECT_EQ(history->UndoSteps(), 0);
  Input::QueueMouseButton(Corvel::MouseButton::Left, false);
  Settle();
  EXPECT_EQ(history->UndoSteps(), 1);
}

TEST_F(UndoHistory, KeysUndoAndRedo) {
  const std::string before = State();
  Type(wait, "2");
  Settle();
  const std::string after = State();
  Press({KeyCode::LeftControl, KeyCode::Z});
  EXPECT_EQ(State(), before);
  Press({KeyCode::RightControl, KeyCode::Y});
  EXPECT_EQ(State(), after);
  Press({KeyCode::LeftControl, KeyCode::Z});
  // Shift turns the undo chord into a redo, so the state just undone comes back.
  Press({KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::Z});
  EXPECT_EQ(State(), after);
  // Z alone is no shortcut, and nothing is undone while a block is carried.
  Press({KeyCode::Z});
  EXPECT_EQ(State(), after);
  // The button stays down for the whole chord, as it does while a block is dragged, so Ctrl+Z has
  // no effect.
  Input::QueueMouseButton(Corvel::MouseButton::Left, true);
  Press({KeyCode::LeftControl, KeyCode::Z});
  Input::QueueMouseButton(Corvel::MouseButton::Left, false);
  Step();
  EXPECT_EQ(State(), after);
}

TEST_F(UndoHistory, DeleteAndBackspaceRemoveTheSelectedBlock) {
  const std::string before = State();
  Press({KeyCode::Delete});
  EXPECT_EQ(State(), before);  // nothing selected
  keys->SelectBlock(wait->GetComponent<I_Pyx_Block>());
  Press({KeyCode::Delete});
  Settle();
  // The colour block is left in the body. No undo has run yet, so the first pointers still hold.
  EXPECT_EQ(Pyx_ProgramBuilder::BodyOf(play, 0)->ChildCount(), 1);
  keys->SelectBlock(play->GetComponent<I_Pyx_Block>());
  Press({KeyCode::Backspace});
  Settle();
  EXPECT_EQ(program->Execution()->BlocksStacksArray().size(), 0u);
  // Two steps for three key presses: the first Delete had nothing selected and left no step.
  EXPECT_EQ(history->UndoSteps(), 2);
  ASSERT_TRUE(history->Undo());
  ASSERT_TRUE(history->Undo());
  Settle();
  EXPECT_EQ(State(), before);
}
