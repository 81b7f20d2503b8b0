// The retry popup on the real scenes, pressed with the pointer: the line
// that says why a run failed and the mark on the tile where it did, and
// its two ways to try again, one that empties the program and one that
// keeps it to be fixed.
#include <gtest/gtest.h>

#include "game/ZvBase.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class FailPopup : public GameWindowFixture {
protected:
  // Level 1-1 with the story closed.
  void OpenFirstLevel() {
    EnterLevel(1, 1);
    Press("Popup_Story/Panel/Button_Skip");
  }
  // Steps until the retry popup shows, at most `seconds`.
  void WaitForRetryPopup(float seconds = 15) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !Shown(W()->Popup_Retry.Root); ++i) Step();
  }
  static std::vector<std::string> Program() { return PupilHand::ProgramUnderStart(); }
  static Corvel::SceneObject* Mark() {
    const ZvStageGameMap* board = Game()->StageGameMap();
    return board ? ZvFailedTileMark::Find(*board) : nullptr;
  }
  void PressStop() { Hand().ClickOn(PupilHand::Editor().editor.stopButton->Owner()); }
};

// Each case is a run a pupil makes by hand on 1-1 (start at 4,0, goal at
// 4,6, walls either side of the road).
TEST_F(FailPopup, AFailedRunSaysWhyInOneLineAndMarksTheTileWhereItHappened) {
  const struct {
    const char* name;
    const char* tiles;  // the one move's count, or none for an empty program
    bool stopMidway;
    const char* line;
    int x, z;
  } cases[] = {
      {"short of the goal", "3", false, "목적지에 닿기 전에 프로그램이 끝났어요.", 4, 3},
      {"off the road", "7", false, "길이 아닌 곳으로 걸어갔어요.", 4, 7},
      {"nothing under the start block", nullptr, false, "시작 블록 아래에 블록이 없어요.", 4, 0},
      {"stopped by the pupil", "6", true, "■ 정지를 눌러서 멈췄어요.", 4, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFirstLevel();
    if (c.tiles) BuildForwardProgram(c.tiles);
    PressPlay();
    if (c.stopMidway) {
      StepSeconds(1.5f);
      PressStop();
    }
    WaitForRetryPopup();
    ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
    EXPECT_EQ(TextOf(W()->Popup_Retry.Reason), c.line);
    EXPECT_EQ(Game()->LastFailure().tileX, c.x);
    EXPECT_EQ(Game()->LastFailure().tileZ, c.z);
    Corvel::SceneObject* mark = Mark();
    ASSERT_NE(mark, nullptr);
    const Corvel::Vector3 at = mark->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, ZvBase::TileToWorld(c.x, c.z).x);
    EXPECT_FLOAT_EQ(at.z, ZvBase::TileToWorld(c.x, c.z).z);
    Press("Popup_Retry/Panel/RetryButton");
    WaitForLevel();
    EXPECT_EQ(Mark(), nullptr);  // the board is new, and so is the run
    EXPECT_EQ(Game()->LastFailure(), ZvFailure{});
  }
}

// Both ways to try again put the board, the dinosaur and the clock back as
// at the level's start; only 처음부터 다시 하기 empties the program.
TEST_F(FailPopup, FixingTheProgramKeepsTheBlocksAndStartingOverEmptiesThem) {
  const struct {
    const char* button;
    std::vector<std::string> program;
  } cases[] = {
      {"Popup_Retry/Panel/FixButton", {"MoveForward 3"}},
      {"Popup_Retry/Panel/RetryButton", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    OpenFirstLevel();
    BuildForwardProgram("3");
    PressPlay();
    WaitForRetryPopup();
    ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
    const ZvStageGameMap* failedBoard = Game()->StageGameMap();
    Press(c.button);
    WaitForLevel();
    EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
    EXPECT_NE(Game()->StageGameMap(), failedBoard);
    EXPECT_EQ(Data::GameState, State::Pause);
    EXPECT_EQ(Game()->MainAvatar()->TileX(), 4);
    EXPECT_EQ(Game()->MainAvatar()->TileZ(), 0);
    EXPECT_EQ(Game()->Clock().Minutes(), 0);
    EXPECT_LE(Game()->Clock().Seconds(), 1);
    EXPECT_EQ(Program(), c.program);
  }
}

// The pupil fixes the count that fell short and plays again: the blocks
// kept are the blocks that run.
TEST_F(FailPopup, AProgramKeptByFixingItClearsTheLevelOnceItsNumberIsMended) {
  OpenFirstLevel();
  BuildForwardProgram("3");
  PressPlay();
  WaitForRetryPopup();
  Press("Popup_Retry/Panel/FixButton");
  WaitForLevel();
  ASSERT_EQ(Program(), std::vector<std::string>{"MoveForward 3"});
  Corvel::SceneObject* body = PupilHand::DefaultBlock()->GetChild(0)->GetChild(1);
  Hand().SetFirstInput(body->GetChild(body->ChildCount() - 1), "6");
  PressPlay();
  RunToEnd();
  EXPECT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(Game()->LastFailure().reason, eFailReason::None);
}

// The dinosaur dies of the first thing that kills it; what it meets while
// it lies there does not change the cause.
TEST_F(FailPopup, TheFirstCauseOfDeathIsTheOneKept) {
  EnterLevel(1, 2);
  ZvMainAvatar* dinosaur = Game()->MainAvatar();
  dinosaur->Die(eFailReason::Burned);
  dinosaur->Die(eFailReason::CaughtByRex);
  EXPECT_EQ(dinosaur->Death().reason, eFailReason::Burned);
  EnterLevel(1, 3);
  EXPECT_EQ(dinosaur->Death(), ZvFailure{});
}

} // namespace
