// The hint after a failed run, asked for with 힌트 on the retry popup and
// pressed with the pointer on the real scenes: the block where the pupil's
// walk leaves the reference's is outlined on the canvas, the tile where
// the walks part is marked on the board, and one line says it; on a level
// with no reference route the line says so and nothing is marked.
#include <gtest/gtest.h>

#include <filesystem>

#include "blocks/editor/Pyx_BlockOutline.h"
#include "engine/resources/Resources.h"
#include "game/ZvBase.h"
#include "game/run/ZvLastRunHint.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/stage/ZvStageGameMap.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class RunHint : public GameWindowFixture {
protected:
  // 1-4 (no story: stories open a stage's first level), and the program under its start block: a
  // move of 2 to the first corner, then `turn` and a move of 3. The right
  // turn there is TurnRight.
  void PlayFirstCorner(const std::string& turn) {
    EnterLevel(1, 4);
    // Each drop lands at the top of the start block's body.
    DragIntoProgram("MoveForward");
    DragIntoProgram(turn);
    DragIntoProgram("MoveForward");
    Corvel::SceneObject* body = PupilHand::DefaultBlock()->GetChild(0)->GetChild(1);
    Hand().SetFirstInput(body->GetChild(0), "2");
    Hand().SetFirstInput(body->GetChild(2), "3");
    ASSERT_EQ(PupilHand::ProgramUnderStart(), (std::vector<std::string>{"MoveForward 2", turn, "MoveForward 3"}));
    PressPlay();
    for (int i = 0; i < 30 * 60 && !Shown(W()->Popup_Retry.Root); ++i) Step();
    ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
  }
  static Corvel::SceneObject* HintMark() {
    const ZvStageGameMap* board = Game()->StageGameMap();
    return board ? ZvFailedTileMark::FindNamed(*board, ZvLastRunHint::kMarkName) : nullptr;
  }
  static bool Outlined(Corvel::SceneObject* block) {
    for (auto* outline : block->GetComponentsInChildren<Pyx_HintOutline>(Corvel::IncludeInactive::Yes)) {
      if (outline->Enabled()) return true;
    }
    return false;
  }
  static Corvel::SceneObject* Placed(int index) {
    return PupilHand::DefaultBlock()->GetChild(0)->GetChild(1)->GetChild(index);
  }
};

TEST_F(RunHint, AWrongTurnOnTheFirstCornerIsTheBlockNamedAndItsTileIsMarked) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstCorner("TurnLeft"));
  EXPECT_EQ(HintMark(), nullptr);  // only when asked
  Press("Popup_Retry/Panel/HintButton");
  ASSERT_TRUE(Shown(W()->Popup_Hint.Root));
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  EXPECT_EQ(TextOf(W()->Popup_Hint.Line), "이 블록에서 길이 갈라져요.");
  Corvel::SceneObject* mark = HintMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->GetTransform()->Position().x, ZvBase::TileToWorld(1, 3).x);
  EXPECT_FLOAT_EQ(mark->GetTransform()->Position().z, ZvBase::TileToWorld(1, 3).z);
  EXPECT_TRUE(Outlined(Placed(1))) << "the turn";
  EXPECT_FALSE(Outlined(Placed(0)));
  EXPECT_FALSE(Outlined(Placed(2)));

  // Back to the popup and on to fixing: the program stays, the marks go.
  Press("Popup_Hint/BackButton");
  EXPECT_TRUE(Shown(W()->Popup_Retry.Root));
  Press("Popup_Retry/Panel/FixButton");
  WaitForLevel();
  EXPECT_FALSE(Shown(W()->Popup_Hint.Root));
  EXPECT_EQ(HintMark(), nullptr);
  EXPECT_FALSE(Outlined(Placed(1)));
  EXPECT_EQ(PupilHand::ProgramUnderStart(), (std::vector<std::string>{"MoveForward 2", "TurnLeft", "MoveForward 3"}));
}

// The right turn with too short a move after it fails on the reference's
// own walk: nothing there leaves it.
TEST_F(RunHint, AWalkThatFollowsTheReferenceButEndsShortIsSaidToBeRightSoFar) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstCorner("TurnRight"));
  Press("Popup_Retry/Panel/HintButton");
  EXPECT_EQ(TextOf(W()->Popup_Hint.Line), "여기까지는 맞아요. 블록이 더 있어야 해요.");
  EXPECT_TRUE(Outlined(Placed(2))) << "the last block that ran";
  Corvel::SceneObject* mark = HintMark();
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->GetTransform()->Position().x, ZvBase::TileToWorld(4, 3).x);
}

// A resource tree with everything but the reference routes.
TEST_F(RunHint, ALevelWithoutAReferenceRouteSaysSoAndMarksNothing) {
  ASSERT_NO_FATAL_FAILURE(PlayFirstCorner("TurnLeft"));
  const std::filesystem::path shipped = Corvel::Resources::Root();
  const std::filesystem::path bare = data.Path() / "Resources";
  std::filesystem::create_directories(bare);
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "08. Routes") std::filesystem::create_directory_symlink(entry.path(), bare / entry.path().filename());
  }
  Corvel::Resources::SetRoot(bare);
  Press("Popup_Retry/Panel/HintButton");
  Corvel::Resources::SetRoot(shipped);
  ASSERT_TRUE(Shown(W()->Popup_Hint.Root));
  EXPECT_EQ(TextOf(W()->Popup_Hint.Line), "이 판에는 견주어 볼 길이 없어요.");
  EXPECT_EQ(HintMark(), nullptr);
  EXPECT_FALSE(Outlined(Placed(1)));
}

// 힌트 reached some other way than its button (a key) while no failed run
// is on the screen does nothing.
TEST_F(RunHint, AHintAskedForWithoutTheRetryPopupDoesNothing) {
  EnterLevel(1, 4);
  W()->OnClickRetry_Hint();
  EXPECT_FALSE(Shown(W()->Popup_Hint.Root));
  EXPECT_EQ(HintMark(), nullptr);
}

} // namespace
