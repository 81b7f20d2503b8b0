// The keys of the coding screen while the dinosaur runs the pupil's program
// in the real main-game scene: Ctrl+Z and Delete change nothing, and the run
// goes on to its own end, here the goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/ui/InputField.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class EditingDuringARun : public MainGameFixture {
protected:
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  // The first level's one-block answer, built from the palette as a pupil
  // builds it: a move of six tiles in the default block.
  SceneObject* BuildTheAnswer() {
    SceneObject* entry = ShowPaletteEntry("MoveForward");
    if (!entry) return nullptr;
    SceneObject* body = BodyOf(CanvasBlocks().front());
    DragAndDrop(Corner(entry) + kGrip, Corner(body) + Vector2{25, -10} + kGrip);
    if (body->ChildCount() == 0) return nullptr;
    SceneObject* move = body->GetChild(0);
    Click(move->GetComponentInChildren<InputField>()->Owner());
    Type("6");
    return move;
  }
  std::string Program() {
    Pyx_UndoHistory::LayOut(Layout().editor.env.Get());
    return Pyx_ProgramFile::ProgramText(Layout().editor.env.Get());
  }
  void Keys(std::initializer_list<KeyCode> chord) {
    for (KeyCode key : chord) Input::QueueKey(key, true);
    Step();
    for (KeyCode key : chord) Input::QueueKey(key, false);
    Step();
  }
  bool Called(const std::string& call) const {
    return std::find(window->calls.begin(), window->calls.end(), call) != window->calls.end();
  }
};

TEST_F(EditingDuringARun, CtrlZAndDeleteNeitherEditTheProgramNorEndTheRun) {
  Enter(1, 1);
  SceneObject* move = BuildTheAnswer();
  ASSERT_NE(move, nullptr);
  Press(Corner(move) + kGrip);  // selected, so that Delete has a block to take
  Release(Corner(move) + kGrip);
  Step(2);
  ASSERT_GE(Layout().editor.history->UndoSteps(), 1) << "there is an edit to undo";
  const std::string program = Program();

  Click(Layout().editor.playButton->Owner());
  Step(20);
  ASSERT_EQ(scene->LastOutcome(), eLevelOutcome::Running);
  Keys({KeyCode::LeftControl, KeyCode::Z});
  Keys({KeyCode::Delete});
  Step(2);
  EXPECT_EQ(Program(), program);
  EXPECT_TRUE(Layout().editor.execution->IsPlaying());
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Running);

  for (int i = 0; i < 30 * 60 && scene->LastOutcome() == eLevelOutcome::Running; ++i) Step();
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(scene->MainAvatar()->CurrentTileMap(), scene->StageGameMap()->EndTile());
  EXPECT_FALSE(Called("OpenRetryPopup 1"));
}

} // namespace
