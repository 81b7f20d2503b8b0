// A pupil's two levels on the real lobby and main-game scenes: 2-1 cleared
// with 공격하기, then 2-2 (which does not offer it) opened from the clear
// popup, and 되돌리기 pressed there. The new level's history is its own:
// nothing of 2-1's program comes back, so no block outside 2-2's set can
// reach its canvas and clear it.
#include <gtest/gtest.h>

#include <string>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/ui/Button.h"
#include "net/NetworkManager.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class UndoAcrossLevels : public GameWindowFixture {
protected:
  static std::string Program() {
    const Pyx_EditorScene& editor = PupilHand::Editor().editor;
    Pyx_UndoHistory::LayOut(editor.env.Get());
    return Pyx_ProgramFile::ProgramText(editor.env.Get());
  }
  // 2-1's answer, dragged in last block first (each lands at the top of
  // the start block's body): 3 forward, 공격하기, 2 forward.
  void BuildTheAnswerTo21() {
    Corvel::SceneObject* body = PupilHand::DefaultBlock()->GetChild(0)->GetChild(1);
    DragIntoProgram("MoveForward");
    Hand().SetFirstInput(body->GetChild(0), "2");
    DragIntoProgram("Attack");
    DragIntoProgram("MoveForward");
    Hand().SetFirstInput(body->GetChild(0), "3");
  }
};

TEST_F(UndoAcrossLevels, UndoInTwoTwoAfterClearingTwoOneBringsBackNothingOfIt) {
  NetworkManager::isGuestLogin = true;
  EnterLevel(2, 1);
  Press("Popup_Story/Panel/Button_Skip");
  BuildTheAnswerTo21();
  ASSERT_NE(Program().find("<blockName>Attack</blockName>"), std::string::npos);
  PressPlay();
  RunToEnd();
  ASSERT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
  StepSeconds(2.1f);
  Press("Popup_Result/Panel/NextButton");
  WaitForLevel();
  ASSERT_EQ(Data::GameLevel(), 2);

  const std::string fresh = Program();
  EXPECT_EQ(fresh.find("Attack"), std::string::npos);
  EXPECT_FALSE(PupilHand::Editor().editor.history->CanUndo()) << "2-2 starts with 2-1's history";
  Hand().ClickOn(PupilHand::Editor().editor.undoButton->Owner());
  Step(2);
  EXPECT_EQ(Program(), fresh) << "되돌리기 brought back 2-1's program";
  Corvel::Input::QueueKey(Corvel::KeyCode::LeftControl, true);
  Corvel::Input::QueueKey(Corvel::KeyCode::Z, true);
  Step();
  Corvel::Input::QueueKey(Corvel::KeyCode::Z, false);
  Corvel::Input::QueueKey(Corvel::KeyCode::LeftControl, false);
  Step(2);
  EXPECT_EQ(Program(), fresh) << "Ctrl+Z brought back 2-1's program";

  // Played as it stands, the empty program clears nothing.
  PressPlay();
  RunToEnd();
  EXPECT_NE(Game()->LastOutcome(), eLevelOutcome::Clear);
}

} // namespace
