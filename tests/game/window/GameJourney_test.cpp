// Whole journeys through the real lobby and main game, pressed with the
// pointer, against the bundled platform server: a guest plays the first
// level with its story and goes on to the next; a pupil's clear reaches the
// platform and the lobby draws the new stars; a run that falls short is
// retried and then cleared.
#include <gtest/gtest.h>

#include "game/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class GameJourney : public GameWindowFixture {
protected:
  // Start in the lobby, then stage 1, level `level`.
  void StartLevel(int level) {
    ClickPath("StartButton");
    Settle();
    if (ShownPopup() == static_cast<int>(Popup::Stage)) ClickPath("StagePopup/Panel/Stage1");
    ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
    ClickPath("LevelPopup/Panel/Level" + std::to_string(level));
    WaitForLevel();
    ASSERT_TRUE(CurrentIs(Scene::kSceneName));
    ASSERT_NE(Game()->StageGameMap(), nullptr);
  }
  std::string StoryText() const { return TextOf(W()->Popup_Story.InGame_Text); }
  void PlayToTheEnd() {
    PressPlay();
    RunToEnd();
  }
};

TEST_F(GameJourney, AGuestPlaysTheFirstLevelWithItsStoryAndGoesOnToTheNext) {
  SignIn(true);
  StartLevel(1);
  EXPECT_TRUE(NetworkManager::isGuestLogin);

  // The story's four pages, then closed from its last.
  ASSERT_TRUE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(StoryText(), "안녕 내 이름은 토비야. 만나서 반가워!");
  Press("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "여행을 떠날려고 하는데 내 몸이 움직이지 않아");
  Press("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "왼쪽에 있는 블럭들을 사용해서 나를 목적지인 화살표 까지 움직여줘");
  Press("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "넌 할 수 있어! 화이팅!");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "확인");
  Press("Popup_Story/Panel/Button_Skip");
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));

  BuildForwardProgram("6");
  PlayToTheEnd();
  ASSERT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
  StepSeconds(2.1f);
  ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_TRUE(Shown(W()->Popup_Result.Star_on[0]) && Shown(W()->Popup_Result.Star_on[1]) &&
              Shown(W()->Popup_Result.Star_on[2]));
  Settle();
  // A guest's clears stay off the platform.
  EXPECT_EQ(server->Store().LevelClearCount(std::stoll(NetworkManager::userNo)), 0);

  Press("Popup_Result/Panel/NextButton");
  WaitForLevel();
  EXPECT_EQ(Data::GameLevel(), 2);
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(Data::GameState, State::Pause);
  Step();
  EXPECT_EQ(TextOf(W()->Information.Level), "1-2");
  EXPECT_EQ(TextOf(W()->Information.Timer), "00 : 00");
}

TEST_F(GameJourney, APupilsClearReachesThePlatformAndTheLobbyDrawsTheNewStars) {
  SignIn();
  StartLevel(1);
  Press("Popup_Story/Panel/Button_Skip");
  BuildForwardProgram("6");
  PlayToTheEnd();
  StepSeconds(2.1f);
  ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  Settle();
  EXPECT_EQ(server->Store().LevelClearCount(UserNo()), 1);
  EXPECT_EQ(server->Store().LastLevelClear(UserNo()).stage, 1);
  EXPECT_EQ(server->Store().LastLevelClear(UserNo()).level, 1);
  EXPECT_EQ(server->Store().StarDocument(UserNo()).dump(), R"({"grade1":{"stage1":[3,0,0,0,0]}})");

  Press("Popup_Result/Panel/CloseButton");
  Step(3);
  ASSERT_TRUE(CurrentIs("ZvScene_Lobby"));
  ClickPath("StartButton");
  ClickPath("StagePopup/Panel/Stage1");
  EXPECT_EQ(StarRows(), "*** ... ... ... ...");
}

TEST_F(GameJourney, ARunThatFallsShortIsRetriedAndThenCleared) {
  SignIn();
  StartLevel(1);
  Press("Popup_Story/Panel/Button_Skip");
  BuildForwardProgram("2");
  PlayToTheEnd();
  ASSERT_EQ(Game()->LastOutcome(), eLevelOutcome::Fail);
  StepSeconds(1.1f);
  ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));

  Press("Popup_Retry/Panel/RetryButton");
  WaitForLevel();
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  EXPECT_EQ(Data::GameState, State::Pause);
  // The program starts again from the default block alone.
  EXPECT_EQ(DefaultBlock()->GetChild(0)->GetChild(1)->ChildCount(), 0u);

  BuildForwardProgram("6");
  PlayToTheEnd();
  EXPECT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
  StepSeconds(2.1f);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
}

} // namespace
