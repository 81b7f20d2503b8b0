// Whole journeys from zarvo's start, pressed with the pointer and typed on
// the keyboard, against the bundled platform server: a guest signs in with
// the panel's guest button, plays the first level with its story and goes
// on to the next; a pupil types an id and a password, pauses a run (the
// clock, the program and the dinosaur wait), clears, the clear reaches the
// platform and the lobby draws the new stars; a run that falls short is
// retried and then cleared.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/stage/ZvMainAvatar.h"
#include "JourneyFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class GameJourney : public JourneyFixture {
protected:
  std::string StoryText() const { return PupilHand::TextOf(W()->Popup_Story.InGame_Text); }
  bool Shown(const Corvel::Ref<Corvel::SceneObject>& object) const { return PupilHand::Shown(object); }
  bool ThreeStars() const {
    const auto& on = W()->Popup_Result.Star_on;
    return PupilHand::Shown(on[0]) && PupilHand::Shown(on[1]) && PupilHand::Shown(on[2]);
  }
  // Play, and the frames until the scene has seen the run end.
  void PlayToTheEnd() {
    Hand().PressPlay();
    Hand().RunToEnd();
  }
};

TEST_F(GameJourney, AGuestPlaysTheFirstLevelWithItsStoryAndGoesOnToTheNext) {
  StartZarvo();
  SignInAsGuest();
  EXPECT_FALSE(Panel()->Owner()->ActiveSelf());
  StartLevel(1);
  EXPECT_TRUE(NetworkManager::isGuestLogin);

  // The story's four pages, then closed from its last.
  ASSERT_TRUE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(StoryText(), "안녕, 내 이름은 토비야. 만나서 반가워!");
  Hand().PressInGame("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "여행을 떠나려고 하는데 내 몸이 움직이지 않아");
  Hand().PressInGame("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "왼쪽에 있는 블록들을 사용해서 나를 목적지인 화살표까지 움직여줘");
  Hand().PressInGame("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(StoryText(), "넌 할 수 있어! 화이팅!");
  EXPECT_EQ(PupilHand::TextOf(W()->Popup_Story.InGame_Skip), "확인");
  Hand().PressInGame("Popup_Story/Panel/Button_Skip");
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));

  Hand().BuildForwardProgram("6");
  PlayToTheEnd();
  ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Clear);
  Hand().StepSeconds(2.1f);
  ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_TRUE(ThreeStars());
  Settle();
  // A guest's clears stay off the platform.
  EXPECT_EQ(server->Store().LevelClearCount(std::stoll(NetworkManager::userNo)), 0);

  Hand().PressInGame("Popup_Result/Panel/NextButton");
  Hand().WaitForLevel();
  EXPECT_EQ(Data::GameLevel(), 2);
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(Data::GameState, State::Pause);
  Step();
  EXPECT_EQ(PupilHand::TextOf(W()->Information.Level), "1-2");
  EXPECT_EQ(PupilHand::TextOf(W()->Information.Timer), "00 : 00");
}

TEST_F(GameJourney, APupilPausesARunClearsItAndTheLobbyDrawsTheNewStars) {
  const std::string pupil = NewPupil();
  StartZarvo();
  SignInAs(pupil, kPassword);
  EXPECT_FALSE(Panel()->Owner()->ActiveSelf());
  StartLevel(1);
  EXPECT_FALSE(NetworkManager::isGuestLogin);
  EXPECT_EQ(NetworkManager::userNo, std::to_string(UserNo(pupil)));
  Hand().PressInGame("Popup_Story/Panel/Button_Skip");
  Hand().BuildForwardProgram("6");

  // Paused half way: the clock, the program and the dinosaur wait.
  Hand().PressPlay();
  Step(30);
  Hand().PressInGame("PauseButton");
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  const ZvLevelClock clock = PupilHand::Game()->Clock();
  const Corvel::Vector3 at = ZvMainAvatar::Instance()->GetTransform()->Position();
  Hand().StepSeconds(3);
  EXPECT_EQ(PupilHand::Game()->Clock(), clock);
  EXPECT_EQ(ZvMainAvatar::Instance()->GetTransform()->Position(), at);
  EXPECT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Running);
  Hand().PressInGame("Popup_Pause/Panel/ContinueButton");
  EXPECT_FALSE(Shown(W()->Popup_Pause.Root));
  Step(10);
  EXPECT_GT(PupilHand::Game()->Clock().GameTimer(), clock.GameTimer());
  EXPECT_NE(ZvMainAvatar::Instance()->GetTransform()->Position(), at);

  Hand().RunToEnd();
  ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Clear);
  Hand().StepSeconds(2.1f);
  ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_TRUE(ThreeStars());
  Settle();
  EXPECT_EQ(server->Store().LevelClearCount(UserNo(pupil)), 1);
  EXPECT_EQ(server->Store().LastLevelClear(UserNo(pupil)).stage, 1);
  EXPECT_EQ(server->Store().LastLevelClear(UserNo(pupil)).level, 1);
  EXPECT_EQ(server->Store().StarDocument(UserNo(pupil)).dump(), R"({"grade1":{"stage1":[3,0,0,0,0]}})");

  Hand().PressInGame("Popup_Result/Panel/CloseButton");
  Step(3);
  ASSERT_TRUE(CurrentIs("ZvScene_Lobby"));
  Hand().ClickInLobby("StartButton");
  Hand().ClickInLobby("StagePopup/Panel/Stage1");
  EXPECT_EQ(PupilHand::StarRows(), "*** ... ... ... ...");
}

TEST_F(GameJourney, ARunThatFallsShortIsRetriedAndThenCleared) {
  const std::string pupil = NewPupil();
  StartZarvo();
  SignInAs(pupil, kPassword);
  StartLevel(1);
  Hand().PressInGame("Popup_Story/Panel/Button_Skip");
  Hand().BuildForwardProgram("2");
  PlayToTheEnd();
  ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Fail);
  Hand().StepSeconds(1.1f);
  ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));

  Hand().PressInGame("Popup_Retry/Panel/RetryButton");
  Hand().WaitForLevel();
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  EXPECT_EQ(Data::GameState, State::Pause);
  // The program starts again from the default block alone.
  EXPECT_EQ(PupilHand::DefaultBlock()->GetChild(0)->GetChild(1)->ChildCount(), 0u);

  Hand().BuildForwardProgram("6");
  PlayToTheEnd();
  EXPECT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Clear);
  Hand().StepSeconds(2.1f);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
}

} // namespace
