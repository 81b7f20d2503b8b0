// Every way a pupil edits the program on the coding screen, tried once with
// the program stopped and once while it runs. Stopped, each one changes the
// program; running, none does, and the run goes on with its stack in place.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "EditorFixture.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Runs each edit in a table against one prepared program, stopped and running, and compares the
// program's text before and after. The fixture builds that program and leaves one step to undo and
// one to redo, and the edit functions drive it through the fixture's public helpers, mostly by
// queued keys and pointer moves. Each test gets a fresh fixture, so no edit sees what another did.
// Undo and load replace the block objects, so blocks are looked up again whenever they are needed
// and never kept.
class EditingWhileRunning : public EditorFixture {
public:
  // For the table's edits below.
  using EditorFixture::Corner;
  using EditorFixture::DragAndDrop;
  using EditorFixture::DropCornerAt;
  using EditorFixture::kGrip;
  using EditorFixture::scene;

  // A play trigger holding an endless loop, so a run lasts until Stop, and
  // a loose block on the canvas. A saved copy of this program is there to
  // load; then the loop is dropped in and the loose block moved, and the
  // move undone, so there is a step to undo and one to redo.
  EditingWhileRunning() : EditorFixture({{"이벤트", {"Blocks/Wait"}}}) {
    SceneObject* trigger = Place("Blocks/WhenPlayClicked", {600, 1000});
    SceneObject* loop = Place("Blocks/RepeatForever", {1150, 600});
    SceneObject* loose = Place("Blocks/Wait", {1300, 300});
    Step(2);
    auto* menu = dynamic_cast<Pyx_UI_SaveLoadContextMenu*>(scene.envMenu.Get());
    scene.menus->OpenContextMenu(1, scene.env->Owner());
    menu->fileInputField->SetText("saved");
    menu->ConfirmSave();
    menu->Cancel();
    // Drops whatever the placing and saving recorded. The two drops below are then the only steps:
    // undoing the second leaves the loop's drop to undo and the loose block's move to redo.
    scene.history->Clear();
    DropCornerAt(loop, Corner(trigger->GetChild(0)->GetChild(1)));
    Step(2);
    DropCornerAt(loose, {1300, 500});
    Step(2);
    // Puts the loose block back at {1300, 300} with the loop still in the body. The saved copy has
    // the loop out on the canvas, so loading it does change the program.
    Keys({KeyCode::LeftControl, KeyCode::Z});
    Step(2);
  }

  // The undo above rebuilt every block: the loop is found again as the
  // first block in the trigger's body.
  SceneObject* Loop() {
    scene.env->UpdateBlocksList();
    for (const auto& block : scene.env->BlocksList()) {
      SceneObject* object = block->Transform()->Owner();
      if (object->Name() != "WhenPlayClicked") continue;
      SceneObject* body = object->GetChild(0)->GetChild(1);
      // An empty body gives null. The edits use the result unchecked, so they need the loop still
      // in place when they start.
      return body->ChildCount() > 0 ? body->GetChild(0) : nullptr;
    }
    return nullptr;
  }
  // Programs are compared as text because an undo or a load makes new block objects, so pointers
  // could not tell whether the content is the same.
  std::string Program() {
    Pyx_UndoHistory::LayOut(scene.env.Get());
    return Pyx_ProgramFile::ProgramText(scene.env.Get());
  }
  // The whole chord goes down in one frame and comes up in the next, so the modifiers are held
  // when the last key arrives.
  void Keys(std::initializer_list<KeyCode> chord) {
    for (KeyCode key : chord) Input::QueueKey(key, true);
    Step();
    for (KeyCode key : chord) Input::QueueKey(key, false);
    Step();
  }
  void Click(Vector2 at, MouseButton button = MouseButton::Left) {
    Press(at, button);
    Release(at, button);
  }
  static Vector2 Middle(const SceneObject* object) {
    return object->GetComponent<RectTransform>()->WorldRect().Center();
  }
  // The entry is found by its object name and clicked where it sits, whether or not the right
  // click opened the menu. A run that refuses the menu therefore still gets both clicks.
  void ChooseInBlockMenu(const std::string& label) {
    Click(Corner(Loop()) + kGrip, MouseButton::Right);
    Click(Middle(scene.blockMenu->Owner()->FindChild(label)));
  }
  void LoadTheSavedProgram() {
    auto* menu = dynamic_cast<Pyx_UI_SaveLoadContextMenu*>(scene.envMenu.Get());
    scene.menus->OpenContextMenu(1, scene.env->Owner());
    menu->fileInputField->SetText("saved");
    menu->Load();
    scene.menus->CloseContextMenu();
  }
  // Relies on the constructor's single palette page, whose one entry is the wait block.
  SceneObject* PaletteEntry() const { return scene.selectionViewer->SelectionPanelsList()[0]->Owner()->GetChild(0); }
};

struct Edit {
  const char* name;
  std::function<void(EditingWhileRunning&)> apply;
  bool running;
  bool changesTheProgram;
};

// GoogleTest finds this by argument lookup and prints the edit's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

class EditsByRun : public EditingWhileRunning, public ::testing::WithParamInterface<Edit> {
protected:
  // TestBody is pure virtual in GoogleTest. This makes the class concrete, and the class TEST_P
  // generates overrides it with the real body.
  void TestBody() override {}
};

void UndoKeys(EditingWhileRunning& t) { t.Keys({KeyCode::LeftControl, KeyCode::Z}); }
void RedoKeys(EditingWhileRunning& t) { t.Keys({KeyCode::RightControl, KeyCode::Y}); }
void ShiftRedoKeys(EditingWhileRunning& t) { t.Keys({KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::Z}); }
// The key itself names no block, so the loop is clicked first.
void DeleteKey(EditingWhileRunning& t) {
  t.Click(EditingWhileRunning::Corner(t.Loop()) + EditingWhileRunning::kGrip);
  t.Keys({KeyCode::Delete});
}
void BackspaceKey(EditingWhileRunning& t) {
  t.Click(EditingWhileRunning::Corner(t.Loop()) + EditingWhileRunning::kGrip);
  t.Keys({KeyCode::Backspace});
}
void UndoButton(EditingWhileRunning& t) { t.Click(EditingWhileRunning::Middle(t.scene.undoButton->Owner())); }
void RedoButton(EditingWhileRunning& t) { t.Click(EditingWhileRunning::Middle(t.scene.redoButton->Owner())); }
void MenuDelete(EditingWhileRunning& t) { t.ChooseInBlockMenu("삭제"); }
void MenuDuplicate(EditingWhileRunning& t) { t.ChooseInBlockMenu("복제"); }
// Far to the right of the trigger at x 600, so the loop lands free on the canvas and does not snap
// back into the body.
void DragTheLoopOut(EditingWhileRunning& t) { t.DropCornerAt(t.Loop(), {1300, 800}); }
void DragFromThePalette(EditingWhileRunning& t) {
  t.DragAndDrop(EditingWhileRunning::Corner(t.PaletteEntry()) + EditingWhileRunning::kGrip, {1000, 650});
}
void Load(EditingWhileRunning& t) { t.LoadTheSavedProgram(); }

// Each edit stands here twice, stopped and running. The names become test names, so they must be
// unique and hold only letters, digits and underscores.
const Edit kEdits[] = {
    {"CtrlZStopped", UndoKeys, false, true},
    {"CtrlZRunning", UndoKeys, true, false},
    {"CtrlYStopped", RedoKeys, false, true},
    {"CtrlYRunning", RedoKeys, true, false},
    {"CtrlShiftZStopped", ShiftRedoKeys, false, true},
    {"CtrlShiftZRunning", ShiftRedoKeys, true, false},
    {"DeleteStopped", DeleteKey, false, true},
    {"DeleteRunning", DeleteKey, true, false},
    {"BackspaceStopped", BackspaceKey, false, true},
    {"BackspaceRunning", BackspaceKey, true, false},
    {"UndoButtonStopped", UndoButton, false, true},
    {"UndoButtonRunning", UndoButton, true, false},
    {"RedoButtonStopped", RedoButton, false, true},
    {"RedoButtonRunning", RedoButton, true, false},
    {"BlockMenuDeleteStopped", MenuDelete, false, true},
    {"BlockMenuDeleteRunning", MenuDelete, true, false},
    {"BlockMenuDuplicateStopped", MenuDuplicate, false, true},
    {"BlockMenuDuplicateRunning", MenuDuplicate, true, false},
    {"DragAPlacedBlockStopped", DragTheLoopOut, false, true},
    {"DragAPlacedBlockRunning", DragTheLoopOut, true, false},
    {"DragFromThePaletteStopped", DragFromThePalette, false, true},
    {"DragFromThePaletteRunning", DragFromThePalette, true, false},
    {"LoadStopped", Load, false, true},
    {"LoadRunning", Load, true, false},
};

TEST_P(EditsByRun, ChangeTheProgramOnlyWhileItIsStopped) {
  const Edit& edit = GetParam();
  if (edit.running) {
    Click(Middle(scene.playButton->Owner()));
    Step();
    ASSERT_TRUE(scene.execution->IsPlaying());
  }
  // Taken after the run has started, so that only the edit can account for a difference.
  const std::string before = Program();
  edit.apply(*this);
  Step(3);
  EXPECT_EQ(Program() != before, edit.changesTheProgram);
  EXPECT_EQ(scene.execution->IsPlaying(), edit.running) << "a run ends only at Stop";
  if (edit.running) {
    EXPECT_EQ(scene.execution->BlocksStacksArray().size(), 1u) << "the running stack stays listed";
  }
}

INSTANTIATE_TEST_SUITE_P(Edits, EditsByRun, ::testing::ValuesIn(kEdits),
                         [](const auto& param) { return std::string(param.param.name); });

// Once the run is stopped the refused step is there to take.
TEST_F(EditingWhileRunning, AnUndoRefusedDuringARunIsTakenAfterStop) {
  Click(Middle(scene.playButton->Owner()));
  Step();
  // The fixture leaves a single step to undo, so a refusal that used it up would make the Undo
  // after Stop fail.
  EXPECT_FALSE(scene.history->Undo());
  Click(Middle(scene.stopButton->Owner()));
  Step();
  EXPECT_TRUE(scene.history->Undo());
}

} // namespace
