// Undo and redo on the coding screen, driven by the pointer and the keys
// as a pupil drives them: a drop undone with Ctrl+Z and redone with the
// canvas's button, Delete on the block last pressed, and the environment's
// menu being the save-and-load menu.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Tests undo, redo, deleting and the save-and-load menu on the whole coding screen, mostly through
// pointer presses and key chords. The fixture places a trigger and a loose wait, lets them settle
// and clears the history, so counts start at zero. Tests compare the program's text, the list of
// top-level blocks or the rows shown for variables. After an undo the blocks are rebuilt, so the
// program is read again from the environment.
class UndoInTheEditor : public EditorFixture {
protected:
  // With the variables page, which holds the new-variable panel.
  UndoInTheEditor() : EditorFixture({{"변수", {"Blocks/SetVariable"}, true}}) {
    trigger = Place("Blocks/WhenPlayClicked", {600, 1000});
    loose = Place("Blocks/Wait", {1300, 600});
    Step(2);
    scene.history->Clear();
  }

  std::string Program() {
    // Positions are part of the text, so the layout is finished before two states are compared.
    Pyx_UndoHistory::LayOut(scene.env.Get());
    return Pyx_ProgramFile::ProgramText(scene.env.Get());
  }
  void Keys(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) Input::QueueKey(key, true);
    Step();
    for (KeyCode key : keys) Input::QueueKey(key, false);
    Step();
  }
  void Click(Vector2 at) {
    Press(at);
    Release(at);
  }
  Vector2 Middle(const Ref<Button>& button) {
    auto* rect = static_cast<RectTransform*>(button->GetTransform());
    // Starts from the top left corner and goes half the width right and half the height down.
    // Since y grows upwards, a button of 40 by 20 gives an offset of (20, -10).
    return Corner(button->Owner()) + Vector2{rect->SizeDelta().x / 2, -rect->SizeDelta().y / 2};
  }
  SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  SceneObject* trigger = nullptr;
  SceneObject* loose = nullptr;
};

} // namespace

TEST_F(UndoInTheEditor, ADropIsUndoneWithTheKeysAndRedoneWithTheButton) {
  const std::string before = Program();
  DropCornerAt(loose, Corner(BodyOf(trigger)));
  // The test stops here if the drop missed the body, since the undo checks would then be about a
  // different edit.
  ASSERT_EQ(loose->Parent(), BodyOf(trigger));
  Step(2);
  const std::string after = Program();
  ASSERT_EQ(scene.history->UndoSteps(), 1);

  Keys({KeyCode::LeftControl, KeyCode::Z});
  Step();
  EXPECT_EQ(Program(), before);
  // A real click also releases the pointer, which is when edits are recorded. The counts at the
  // end show that this neither adds a step nor drops the redo.
  Click(Middle(scene.redoButton));
  Step();
  EXPECT_EQ(Program(), after);
  Click(Middle(scene.undoButton));
  Step();
  EXPECT_EQ(Program(), before);
  // Pressing the buttons changed nothing in the program, so no step.
  EXPECT_EQ(scene.history->UndoSteps(), 0);
  EXPECT_EQ(scene.history->RedoSteps(), 1);
}

TEST_F(UndoInTheEditor, DeleteRemovesTheBlockLastPressed) {
  Click(Corner(loose) + kGrip);
  EXPECT_EQ(scene.keys->SelectedBlock(), loose->GetComponent<I_Pyx_Block>());
  Keys({KeyCode::Delete});
  Step();
  // The list has to be refreshed before it is counted. Of the two blocks placed, only the trigger
  // is left.
  scene.env->UpdateBlocksList();
  EXPECT_EQ(scene.env->BlocksList().size(), 1u);
  // A press on the bare canvas selects nothing: Backspace then does nothing.
  Click({1500, 200});
  EXPECT_EQ(scene.keys->SelectedBlock(), nullptr);
  Keys({KeyCode::Backspace});
  scene.env->UpdateBlocksList();
  EXPECT_EQ(scene.env->BlocksList().size(), 1u);
}

TEST_F(UndoInTheEditor, TheEnvironmentsMenuSavesAndLoads) {
  auto* menu = dynamic_cast<Pyx_UI_SaveLoadContextMenu*>(scene.envMenu.Get());
  ASSERT_NE(menu, nullptr);
  scene.menus->OpenContextMenu(1, scene.env->Owner());
  EXPECT_TRUE(menu->IsOpen());
  // The menu works in the test's own data folder, so the file saved below stays inside it.
  EXPECT_EQ(menu->CodesPath(), data.Path() / "Saves");
  menu->fileInputField->SetText("lesson1");
  menu->ConfirmSave();
  EXPECT_EQ(menu->ListedFiles(), std::vector<std::string>{"lesson1.Pyx"});
  // Cancel has to reach the menu manager too. If only the panel closed, the manager would go on
  // counting a menu as open.
  menu->Cancel();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_FALSE(scene.menus->IsActive());
}

TEST_F(UndoInTheEditor, UndoingANewVariableTakesItsRowAway) {
  // Counts the rows afresh at each call. The tests compare with the count from before, so rows
  // that are there already do not matter.
  auto rows = [this] { return world->FindObjectsOfType<Pyx_UI_VariableViewer>().size(); };
  const std::size_t before = rows();
  scene.newVariablePanel->CreateVariable("lives");
  Step(2);
  ASSERT_EQ(rows(), before + 1);
  ASSERT_EQ(scene.history->UndoSteps(), 1);
  // The history covers variables as well as blocks: the undo removes the variable itself and the
  // row that shows it, and the redo brings both back.
  ASSERT_TRUE(scene.history->Undo());
  Step(2);
  EXPECT_FALSE(scene.variables->ContainsVariable("lives"));
  EXPECT_EQ(rows(), before);
  ASSERT_TRUE(scene.history->Redo());
  Step(2);
  EXPECT_TRUE(scene.variables->ContainsVariable("lives"));
  EXPECT_EQ(rows(), before + 1);
  EXPECT_EQ(scene.history->RedoSteps(), 0);
}
