// The coding canvas of the real main-game scene holds only the blocks of
// the level being played, whatever brings a program back to it: a pupil
// who used 공격하기 in 2-1 and opens 2-2 (which does not offer it) finds no
// undo step leading back to 2-1, and a program saved in 2-1 is not loaded
// into 2-2 from the canvas menu.
#include <gtest/gtest.h>

#include <string>

#include "game/scene/CodingScreenFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class CanvasKeepsToTheLevel : public CodingScreenFixture {
protected:
  void OpenTheNextLevel() {
    ASSERT_TRUE(scene->OpenNextLevel());
    Settle();
    Step(2);
  }
};

TEST_F(CanvasKeepsToTheLevel, UndoInTheNextLevelDoesNotBringBackTheLevelBefore) {
  Enter(2, 1);
  ASSERT_NE(DragIntoProgram("Attack"), nullptr);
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
  ASSERT_NE(DragIntoProgram("MoveForward"), nullptr);
  ASSERT_NE(Program(), fresh);
  Click(Layout().editor.undoButton->Owner());
  Step(2);
  EXPECT_EQ(Program(), fresh);
}

TEST_F(CanvasKeepsToTheLevel, AProgramSavedInALevelWithMoreBlocksIsNotLoadedWhereTheyAreNotOffered) {
  Enter(2, 1);
  ASSERT_NE(DragIntoProgram("Attack"), nullptr);
  SaveAs("attack");

  OpenTheNextLevel();
  const std::string fresh = Program();
  Pyx_UI_SaveLoadContextMenu* menu = OpenCanvasMenu();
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
