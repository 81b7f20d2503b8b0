// Journeys through the lobby from zarvo's start, against the bundled
// platform server: a pupil signs in with the keyboard alone (the id typed
// at once, Tab to the password, Return), and a guest who clears a level
// finds its stars on the level card when coming back to the lobby.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "JourneyFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class LobbyJourney : public JourneyFixture {
protected:
  void PressKey(Corvel::KeyCode key) {
    Corvel::Input::QueueKey(key, true);
    Step();
    Corvel::Input::QueueKey(key, false);
    Step();
  }
  void TypeKeys(const std::string& text) {
    Corvel::Input::QueueText(text);
    Step();
  }
};

TEST_F(LobbyJourney, APupilSignsInWithTheKeyboardAlone) {
  const std::string pupil = NewPupil();
  StartZarvo();
  TypeKeys(pupil);
  PressKey(Corvel::KeyCode::Tab);
  TypeKeys(kPassword);
  EXPECT_EQ(Panel()->LoginIdText(), pupil);
  EXPECT_EQ(Panel()->PasswordText(), kPassword);
  PressKey(Corvel::KeyCode::Return);
  Settle();
  ASSERT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(Panel()->Owner()->ActiveSelf());
  Hand().ClickInLobby("StartButton");
  Settle();
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_EQ(NetworkManager::userNo, std::to_string(UserNo(pupil)));
}

TEST_F(LobbyJourney, AGuestsClearShowsOnTheLevelCardInTheSameRun) {
  StartZarvo();
  SignInAsGuest();
  StartLevel(1);
  Hand().PressInGame("Popup_Story/Panel/Button_Skip");
  Hand().BuildForwardProgram("6");
  Hand().PressPlay();
  Hand().RunToEnd();
  ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Clear);
  Hand().StepSeconds(2.1f);
  ASSERT_TRUE(PupilHand::Shown(W()->Popup_Result.Root));
  Settle();
  Hand().PressInGame("Popup_Result/Panel/CloseButton");
  Step(3);
  ASSERT_TRUE(CurrentIs("ZvScene_Lobby"));
  Hand().ClickInLobby("StartButton");
  Hand().ClickInLobby("StagePopup/Panel/Stage1");
  EXPECT_EQ(PupilHand::StarRows(), "*** ... ... ... ...");
  EXPECT_EQ(PupilHand::FindInLobby("LevelPopup/Panel/Label")->GetComponent<Corvel::Text>()->GetText(),
            "스테이지 1 · 레벨을 골라요");
  // Still the guest's alone: nothing reached the platform.
  EXPECT_EQ(server->Store().LevelClearCount(std::stoll(NetworkManager::userNo)), 0);
  EXPECT_EQ(server->Store().StarDocument(std::stoll(NetworkManager::userNo)).dump(), "{}");
}

} // namespace
