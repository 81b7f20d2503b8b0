// The coding canvas of the real main-game scene holds only the blocks of
// the level being played, whatever brings a program back to it: a pupil
// who used 공격하기 in 2-1 and opens 2-2 (which does not offer it) finds no
// undo step leading back to 2-1, and a program saved in 2-1 is not loaded
// into 2-2 from the canvas menu.
#include <gtest/gtest.h>

#include <string>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_SaveLoadContextMenu.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/ui/InputField.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class CanvasKeepsToTheLevel : public MainGameFixture {
protected:
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  void DragIntoProgram(const std::string& kind) {
    SceneObject* entry = nullptr;
    for (SceneObject* shown : PaletteShown()) {
      if (shown->Name() == kind) entry = shown;
    }
    ASSERT_NE(entry, nullptr) << kind << " is not offered";
    SceneObject* body = BodyOf(CanvasBlocks().front());
    DragAndDrop(Corner(entry) + kGrip, Corner(body) + Vector2{25, -10} + kGrip);
    Step(2);
  }
  std::string Program() {
    Pyx_UndoHistory::LayOut(Layout().editor.env.Get());
    return Pyx_ProgramFile::ProgramText(Layout().editor.env.Get());
  }
  void OpenTheNextLevel() {
    ASSERT_TRUE(scene->OpenNextLevel());
    Settle();
    Step(2);
  }
  void RightClickAt(Vector2 at) {
    Input::QueueMousePosition(at);
    Input::QueueMouseButton(MouseButton::Right, true);
    Step();
    Input::QueueMouseButton(MouseButton::Right, false);
    Step();
  }
  // The canvas menu, opened as a pupil opens it: a right click on the bare
  // canvas, below the program.
  Pyx_UI_SaveLoadContextMenu* OpenCanvasMenu() {
    RightClickAt(Centre(Layout().editor.codeScroll->Owner()) + Vector2{0, -250});
    auto* menu = dynamic_cast<Pyx_UI_SaveLoadContextMenu*>(Layout().editor.envMenu.Get());
    if (!menu || !menu->Owner()->ActiveInHierarchy()) return nullptr;
    return menu;
  }
  void PressMenuButton(Pyx_UI_SaveLoadContextMenu* menu, const std::string& path) {
    Transform* button = menu->Owner()->GetTransform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    Click(button->Owner());
  }
  void TypeFileName(Pyx_UI_SaveLoadContextMenu* menu, const std::string& name) {
    Click(menu->fileInputField->Owner());
    Type(name);
  }
};

TEST_F(CanvasKeepsToTheLevel, UndoInTheNextLevelDoesNotBringBackTheLevelBefore) {
  Enter(2, 1);
  DragIntoProgram("Attack");
  ASSERT_NE(Program().find("<blockName>Attack</blockName>"), std::string::npos);
  ASSERT_GE(Layout().editor.history->UndoSteps(), 1);

  OpenTheNextLevel();
  ASSERT_EQ(ZvNetDataCenter::GameLevel(), 2);
  const std::string fresh = Program();
  EXPECT_EQ(Layout().editor.history->UndoSteps(), 0);
  Click(Layout().editor.undoButton->Owner());
  Step(2);
  EXPECT_EQ(Program(), fresh) << "되돌리기 brought back another level's program";
  EXPECT_EQ(Program().find("Attack"), std::string::npos);

  // Edits in the new level are undone as before, down to its own start.
  DragIntoProgram("MoveForward");
  ASSERT_NE(Program(), fresh);
  Click(Layout().editor.undoButton->Owner());
  Step(2);
  EXPECT_EQ(Program(), fresh);
}

TEST_F(CanvasKeepsToTheLevel, AProgramSavedInALevelWithMoreBlocksIsNotLoadedWhereTheyAreNotOffered) {
  Enter(2, 1);
  DragIntoProgram("Attack");
  Pyx_UI_SaveLoadContextMenu* menu = OpenCanvasMenu();
  ASSERT_NE(menu, nullptr) << "the canvas menu did not open";
  TypeFileName(menu, "attack");
  PressMenuButton(menu, "DefaultButtons/저장");
  ASSERT_EQ(menu->ListedFiles().size(), 1u) << menu->Status();
  PressMenuButton(menu, "DefaultButtons/취소");

  OpenTheNextLevel();
  const std::string fresh = Program();
  menu = OpenCanvasMenu();
  ASSERT_NE(menu, nullptr);
  TypeFileName(menu, "attack");
  PressMenuButton(menu, "DefaultButtons/불러오기");
  Step(2);
  EXPECT_EQ(Program(), fresh);
  EXPECT_NE(menu->Status().find("'Attack'"), std::string::npos) << menu->Status();
  EXPECT_TRUE(menu->Owner()->ActiveInHierarchy()) << "the menu stays open to say why";

  // In the level it was made for, the same file loads.
  PressMenuButton(menu, "DefaultButtons/취소");
  Corvel::Forget(scene->OpenLevel(2, 1, eCodeBlocks::Clear), "test");
  Settle();
  menu = OpenCanvasMenu();
  ASSERT_NE(menu, nullptr);
  TypeFileName(menu, "attack");
  PressMenuButton(menu, "DefaultButtons/불러오기");
  Step(2);
  EXPECT_NE(Program().find("<blockName>Attack</blockName>"), std::string::npos) << menu->Status();
}

} // namespace
