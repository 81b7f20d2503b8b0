// The lobby driven by the mouse, as a pupil uses it: start, the stage and
// level popups with the stars the platform keeps, and the way into the main
// game; the bundled platform server answers on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/lobby/LobbyFixture.h"
#include "support/TestHttpServer.h"

namespace {

using Halvorn::Zarvo::ZvNetDataCenter;
using nlohmann::json;

class LobbyJourneyTest : public ZarvoTest::LobbyFixture {};

// Signed in with a key but no user info yet: start asks for it, and its
// answer leads straight to the level popup of the stage played last, with
// the stars the platform kept for that stage.
TEST_F(LobbyJourneyTest, StartAfterSignInOpensTheLastStagesLevelsWithTheirStars) {
  SignIn();
  server.Store().RecordLevelClear(UserNo(), {1, 2, 3}, 0);
  server.Store().MergeStarDocument(UserNo(), json::parse(R"({"grade1":{"stage1":[1,1,1,1,1],"stage2":[3,2,1,0,3]}})"), 0);
  BuildScenes();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(ShownPopup(), -1);
  ASSERT_TRUE(Window()->BaseSetting.StartButton.Get()->ActiveSelf());

  ClickPath("StartButton");
  Settle();
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_TRUE(Window()->StartOnce);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 2);
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
  EXPECT_EQ(StarRows(), "*** **. *.. ... ***");

  // Back to the stage popup, another stage, its own stars.
  ClickPath("LevelPopup/Panel/Close");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  ClickPath("StagePopup/Panel/Stage1");
  EXPECT_EQ(ZvNetDataCenter::Stage(), 1);
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
  EXPECT_EQ(StarRows(), "*.. *.. *.. *.. *..");
}

TEST_F(LobbyJourneyTest, ChoosingALevelWritesStageAndLevelAndOpensTheMainGame) {
  SignIn();
  BuildScenes();
  ClickPath("StartButton");
  Settle();
  // No stage played yet: the first start shows the stages.
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  ClickPath("StagePopup/Panel/Stage2");
  ClickPath("LevelPopup/Panel/Level3");
  EXPECT_EQ(ZvNetDataCenter::Stage(), 2);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 3);
  EXPECT_EQ(Halvorn::HScene::Current(), mainGame);
  EXPECT_TRUE(mainGame->Owner()->ActiveInHierarchy());
  EXPECT_FALSE(Window()->Owner()->ActiveInHierarchy());

  // Back in the lobby: the start button, no popup, and start shows the stages.
  Corvel::Forget(manager->ChangeScene("ZvScene_Lobby"), "back to the lobby");
  Step();
  ASSERT_TRUE(Window()->Owner()->ActiveInHierarchy());
  EXPECT_EQ(ShownPopup(), -1);
  ClickPath("StartButton");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
}

// A guest has no stars and no last stage: start shows the stages, and every
// level's stars are empty.
TEST_F(LobbyJourneyTest, AGuestStartsAtTheStagesWithEmptyStars) {
  SignIn(true);
  BuildScenes();
  ClickPath("StartButton");
  Settle();
  EXPECT_TRUE(NetworkManager::isGuestLogin);
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  ClickPath("StagePopup/Panel/Stage1");
  EXPECT_EQ(StarRows(), "... ... ... ... ...");
}

// The stars of a load that answers while the level popup is open show at once.
TEST_F(LobbyJourneyTest, StarsLoadedWhileTheLevelPopupIsOpenAreDrawnAtOnce) {
  SignIn();
  BuildScenes();
  NetworkManager::isLogin = true;
  Window()->StartOnce = true;
  ClickPath("StartButton");
  ClickPath("StagePopup/Panel/Stage3");
  EXPECT_EQ(StarRows(), "... ... ... ... ...");
  server.Store().MergeStarDocument(UserNo(), json::parse(R"({"grade1":{"stage3":[1,2,3]}})"), 0);
  stars->GetStarData();
  Settle();
  EXPECT_EQ(StarRows(), "*.. **. *** ... ...");
}

// Each close goes one step back: level to stage, stage to the entry below it
// (sign-up); the main menu's popups close altogether.
TEST_F(LobbyJourneyTest, ClosingAPopupStepsBackOne) {
  BuildScenes();
  struct Case {
    const char* open;   // how the popup is reached
    const char* close;  // its close button
    int after;          // the popup shown then, -1 for none
  };
  const Case cases[] = {
      {"Menu/UserInfo", "UserInfoPopup/Panel/Close", -1},
      {"Menu/Rank", "RankPopup/Panel/Close", -1},
  };
  for (const Case& c : cases) {
    ClickPath(c.open);
    ClickPath(c.close);
    EXPECT_EQ(ShownPopup(), c.after) << c.close;
  }
  Window()->OpenPopup(Popup::Level);
  ClickPath("LevelPopup/Panel/Close");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  ClickPath("StagePopup/Panel/Close");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::SignUp));
  ClickPath("SignUpPopup/Panel/Close");
  EXPECT_EQ(ShownPopup(), -1);
}

TEST_F(LobbyJourneyTest, OpeningAPopupClicksAndClosingOneSoundsTheWayBack) {
  BuildScenes();
  ClickPath("Menu/Rank");
  Step();
  EXPECT_EQ(SoundingEffects(), (std::vector<std::string>{"Click_4"}));
  Step(60);
  ClickPath("RankPopup/Panel/Close");
  Step();
  // Closing the main menu's popups is silent: they all just close.
  EXPECT_EQ(SoundingEffects(), (std::vector<std::string>{}));
  Window()->OnClickStage_Select(1);
  Step(60);
  ClickPath("LevelPopup/Panel/Close");
  Step();
  EXPECT_EQ(SoundingEffects(), (std::vector<std::string>{"Click_Back"}));
}

// Every button of the layout reaches a handler of this window, and is big
// enough for a child's finger at the 1080p reference (48 px or more).
TEST_F(LobbyJourneyTest, EveryButtonIsWiredToAHandlerAndBigEnoughToTouch) {
  BuildScenes();
  const Corvel::TypeInfo* type = Corvel::TypeRegistry::Instance().Find("ZvWindow_Lobby");
  ASSERT_NE(type, nullptr);
  const auto buttons = Window()->Owner()->GetComponentsInChildren<Corvel::Button>(Corvel::IncludeInactive::Yes);
  EXPECT_GE(buttons.size(), 26u);
  for (const Corvel::Button* button : buttons) {
    const std::string& name = button->Owner()->Name();
    EXPECT_EQ(button->ClickTarget(), Window()->Owner()) << name;
    EXPECT_EQ(button->ClickComponent(), "ZvWindow_Lobby") << name;
    EXPECT_NE(type->FindMethod(button->ClickMethod()), nullptr) << name << " calls " << button->ClickMethod();
    const Corvel::Rect rect = button->Owner()->GetComponent<Corvel::RectTransform>()->WorldRect();
    EXPECT_GE(std::min(rect.width, rect.height), 48.0f) << name;
  }
  // The sign-in and sign-up popups' fields take a finger too.
  const auto fields = Window()->Owner()->GetComponentsInChildren<Corvel::InputField>(Corvel::IncludeInactive::Yes);
  EXPECT_EQ(fields.size(), 7u);
  for (const Corvel::InputField* field : fields) {
    const Corvel::Rect rect = field->Owner()->GetComponent<Corvel::RectTransform>()->WorldRect();
    EXPECT_GE(std::min(rect.width, rect.height), 48.0f) << field->Owner()->Name();
  }
}

// ----- faults mended

// The guide closes; only the exit button ends the game.
TEST_F(LobbyJourneyTest, ClosingTheGuideKeepsTheGameRunning) {
  BuildScenes();
  ClickPath("Menu/UserInfo");
  ClickPath("UserInfoPopup/Panel/Guide");
  Corvel::SceneObject* guide = Window()->GuidePopup.Root.Get();
  ASSERT_TRUE(guide->ActiveInHierarchy());
  ClickPath("GuidePopup/Panel/Confirm");
  EXPECT_FALSE(guide->ActiveSelf());
  EXPECT_FALSE(world->IsQuitting());
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::UserInfo));
  ClickPath("UserInfoPopup/Panel/Close");
  ClickPath("Menu/Exit");
  EXPECT_TRUE(world->IsQuitting());
}

// Pressing start again and again while the user info is on its way sends one
// request; once it has failed for good the next press asks anew. A platform
// that refuses every connection keeps the request out for the whole test.
TEST_F(LobbyJourneyTest, StartPressedWhileTheUserInfoIsOnItsWaySendsOneRequest) {
  SignIn();
  BuildScenes();
  NetworkManager::Configure({ZarvoTest::RefusingUrl(), "", "guest", "guest-pw", ""});
  const auto firstTries = [this] {
    int count = 0;
    for (const std::string& line : Messages(Corvel::LogLevel::Warning)) {
      count += line.find("game/userInfo: try 1 of") != std::string::npos ? 1 : 0;
    }
    return count;
  };
  ClickPath("StartButton");
  ClickPath("StartButton");
  ClickPath("StartButton");
  EXPECT_TRUE(NetworkManager::isUserInfoPending);
  ASSERT_GE(ZarvoTest::StepUntil(*world, [] { return !NetworkManager::isUserInfoPending; }), 0);
  EXPECT_EQ(firstTries(), 1);
  EXPECT_FALSE(NetworkManager::isLogin);

  ClickPath("StartButton");
  EXPECT_TRUE(NetworkManager::isUserInfoPending);
  EXPECT_GE(ZarvoTest::StepUntil(*world, [&] { return firstTries() == 2; }), 0);
}

// A last stage this game does not have (the platform's, or a newer edition's)
// shows the stage popup, never a level popup of a stage with no levels.
TEST_F(LobbyJourneyTest, ALastStageBeyondTheGamesStagesShowsTheStages) {
  SignIn();
  server.Store().RecordLevelClear(UserNo(), {1, 7, 2}, 0);
  BuildScenes();
  ClickPath("StartButton");
  Settle();
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  EXPECT_TRUE(log->Contains("there is no stage 7"));
  for (int stage : {0, -1, 7}) {
    Window()->OnClickStage_Select(stage);
    EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage)) << stage;
  }
}

// The user info reaches the lobby only while it shows: then its last stage,
// if any, opens that stage's levels, and the start step runs again.
TEST_F(LobbyJourneyTest, TheUserInfoLeadsAShowingLobbyOnAndAHiddenOneNot) {
  BuildScenes();
  ASSERT_NE(Window(), nullptr);
  NetworkManager::isLogin = true;
  Corvel::Forget(manager->ChangeScene("ZvScene_MainGame"), "to the main game");
  NetworkManager::userInfoArrived.Invoke(3);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 1);
  EXPECT_FALSE(Window()->StartOnce);

  Corvel::Forget(manager->ChangeScene("ZvScene_Lobby"), "back");
  NetworkManager::userInfoArrived.Invoke(3);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 3);
  EXPECT_TRUE(Window()->StartOnce);
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Level));

  // No last place: the start step alone, which now shows the stages.
  NetworkManager::userInfoArrived.Invoke(std::nullopt);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 3);
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
}

// Without a main-game scene the change fails: the level popup stays, so the
// pupil still has a lobby to choose from.
TEST_F(LobbyJourneyTest, AFailedChangeToTheMainGameKeepsTheLobby) {
  BuildScenes();
  manager->RemoveScene(mainGame);
  Step();
  Window()->OnClickStage_Select(1);
  ClickPath("LevelPopup/Panel/Level2");
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 2);
  EXPECT_TRUE(Window()->Owner()->ActiveInHierarchy());
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
  EXPECT_TRUE(log->Contains("the scene did not change to ZvScene_MainGame"));
}

// A lobby whose window template is missing still switches scenes.
TEST_F(LobbyJourneyTest, ALobbyWithoutItsWindowStillSwitches) {
  Corvel::Resources::SetRoot(folder.Path());
  std::filesystem::create_directories(folder.Path() / "04. Scenes");
  std::ofstream(folder.Path() / "04. Scenes" / "Lobby.json")
      << R"({"name": "ZvScene_Lobby", "components": [{"type": "ZvScene_Lobby", "fields": {"WindowTemplate": "05. Gui/Gone"}}]})";
  BuildScenes("04. Scenes/Lobby");
  ASSERT_NE(lobbyScene, nullptr);
  EXPECT_EQ(lobbyScene->Window_Lobby.Get(), nullptr);
  EXPECT_TRUE(log->Contains("no lobby window at 05. Gui/Gone"));
  EXPECT_EQ(Halvorn::HScene::Current(), lobbyScene);
  Corvel::Forget(manager->ChangeScene("ZvScene_MainGame"), "to the main game");
  Corvel::Forget(manager->ChangeScene("ZvScene_Lobby"), "back");
  EXPECT_EQ(Halvorn::HScene::Current(), lobbyScene);
}

} // namespace
