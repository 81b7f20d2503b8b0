// zarvo's start headless: the splash fades into the main engine scene, the
// server layer and the common popup survive the load, the lobby and main
// game stand under the scene manager, and a guest signs in with the pointer
// against the bundled server. A key handed over by a launcher signs the
// pupil in without the panel; a malformed one is dropped.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/ui/Button.h"
#include "framework/scene/HSceneManager.h"
#include "framework/sound/HSoundManager.h"
#include "net/FadeInOutManager.h"
#include "net/LogInPanel.h"
#include "net/PopupManager.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"
#include "StartFixture.h"

namespace {

using Halvorn::HScene;
using Halvorn::HSceneManager;

class GameStartTest : public ZarvoTest::StartFixture {};

TEST_F(GameStartTest, TheSplashLeadsToTheLobbyAndTheManagersSurviveTheLoad) {
  ASSERT_TRUE(Begin());
  ASSERT_NE(world->FindObjectOfType<FadeInOutManager>(), nullptr);
  ASSERT_TRUE(NetworkManager::HasInstance());
  ASSERT_TRUE(PopupManager::HasInstance());
  NetworkManager* network = NetworkManager::Instance();
  PopupManager* popup = PopupManager::Instance();
  EXPECT_EQ(Panel(), nullptr);

  ASSERT_TRUE(ReachMainScene());
  EXPECT_EQ(world->FindObjectOfType<FadeInOutManager>(Corvel::IncludeInactive::Yes), nullptr);
  EXPECT_EQ(world->Find("SplashCanvas"), nullptr);
  EXPECT_EQ(NetworkManager::Instance(), network);
  EXPECT_EQ(PopupManager::Instance(), popup);
  // The main scene's own copies stood down.
  EXPECT_EQ(world->FindObjectsOfType<PopupManager>(Corvel::IncludeInactive::Yes).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<NetworkManager>(Corvel::IncludeInactive::Yes).size(), 1u);
  EXPECT_EQ(HScene::Current()->Name(), "ZvScene_Lobby");
  HSceneManager* scenes = HSceneManager::Instance();
  ASSERT_NE(scenes, nullptr);
  ASSERT_NE(scenes->FindScene("ZvScene_MainGame"), nullptr);
  EXPECT_EQ(Halvorn::Zarvo::ZvRoot::Instance()->Scene_Lobby(), scenes->FindScene("ZvScene_Lobby"));
  EXPECT_FALSE(scenes->FindScene("ZvScene_MainGame")->Owner()->ActiveInHierarchy());
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->Owner()->ActiveInHierarchy());
}

TEST_F(GameStartTest, AGuestSignsInOnAFreshMachine) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(ReachMainScene());
  Step();
  SignInAsGuest();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(Panel()->Owner()->ActiveSelf());
  // The lobby's start completes the sign-in with the key.
  NetworkManager::Login();
  Settle();
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_TRUE(NetworkManager::isGuestLogin);
  EXPECT_EQ(NetworkManager::userNo, std::to_string(start->BundledServer()->Store().FindPupil("guest")->userNo));
}

TEST_F(GameStartTest, AHandedOverKeySkipsThePanelAndAMalformedOneIsDropped) {
  struct Case {
    const char* key;
    const char* kept;
    bool panelShown;
  };
  for (const Case& c : {Case{"k3y-0001_abc", "k3y-0001_abc", false}, Case{"", "", true},
                        Case{"bad key&userNo=1", "", true}}) {
    world = std::make_unique<Corvel::World>();
    NetworkManager::ResetSession();
    log->Clear();
    if (start) start->End();
    ASSERT_TRUE(Begin(std::string(c.key))) << c.key;
    EXPECT_EQ(NetworkManager::uuid, c.kept) << c.key;
    ASSERT_TRUE(ReachMainScene()) << c.key;
    Step();
    EXPECT_EQ(Panel()->Owner()->ActiveInHierarchy(), c.panelShown) << c.key;
    EXPECT_EQ(log->Contains("DeepLinkManager.DeepLinkHandle"), c.panelShown) << c.key;
    EXPECT_FALSE(log->Contains("userNo=1")) << c.key;
  }
}

// A link a child clicks may carry anyone's key: the game says whose it is
// and waits for a yes. The key is a real one of the bundled server, kept in
// its database file across the two starts.
TEST_F(GameStartTest, AHandedOverKeyIsUsedOnlyAfterThePupilSaysYesToItsName) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(ReachMainScene());
  Step();
  ASSERT_EQ(start->BundledServer()->Store().AddPupil("mina", 3, "dino-egg-7"), ZarvoPlatform::AddPupilResult::Added);
  SignInAs("mina", "dino-egg-7");
  const std::string key = NetworkManager::uuid;
  ASSERT_FALSE(key.empty());
  const std::string minaNo = std::to_string(start->BundledServer()->Store().FindPupil("mina")->userNo);

  for (const bool yes : {true, false}) {
    start->End();
    world = std::make_unique<Corvel::World>();
    NetworkManager::ResetSession();
    ASSERT_TRUE(Begin(key));
    ASSERT_TRUE(ReachMainScene());
    Step();
    EXPECT_FALSE(Panel()->Owner()->ActiveInHierarchy()) << yes;
    NetworkManager::Login();
    Settle();
    PopupManager* popup = PopupManager::Instance();
    ASSERT_TRUE(popup->IsOpen()) << yes;
    EXPECT_EQ(popup->message->GetText(), "mina 계정으로 로그인할까요?");
    EXPECT_TRUE(popup->cancelButton->ActiveSelf());
    EXPECT_FALSE(NetworkManager::isLogin) << "nothing is played as mina before the yes";
    EXPECT_EQ(NetworkManager::userNo, "");
    if (yes) {
      popup->ConfirmButton();
      Settle();
      EXPECT_TRUE(NetworkManager::isLogin);
      EXPECT_EQ(NetworkManager::userNo, minaNo);
      EXPECT_EQ(NetworkManager::uuid, key);
    } else {
      ClickOn(popup->cancelButton.Get());
      Settle();
      EXPECT_FALSE(NetworkManager::isLogin);
      EXPECT_EQ(NetworkManager::uuid, "");
      EXPECT_TRUE(Panel()->Owner()->ActiveInHierarchy());
    }
    EXPECT_FALSE(popup->IsOpen()) << yes;
  }
}

// A launcher's link may carry a one-time code in place of the key: the game
// trades it with the bundled server for a key of its own, still asks whose
// it is, and a second start with the same link is refused.
TEST_F(GameStartTest, ALinksOneTimeCodeSignsInOnceAfterTheYes) {
  ASSERT_TRUE(Begin());
  ASSERT_TRUE(ReachMainScene());
  ZarvoPlatform::PlatformStore& store = start->BundledServer()->Store();
  ASSERT_EQ(store.AddPupil("mina", 3, "dino-egg-7"), ZarvoPlatform::AddPupilResult::Added);
  const std::int64_t minaNo = store.FindPupil("mina")->userNo;
  const std::int64_t now = std::time(nullptr);
  linkCode = store.IssueLinkCode(minaNo, now, now + 60);

  for (const bool firstUse : {true, false}) {
    start->End();
    world = std::make_unique<Corvel::World>();
    NetworkManager::ResetSession();
    ASSERT_TRUE(Begin());
    ASSERT_TRUE(ReachMainScene());
    Step();
    Settle();
    if (!firstUse) {
      EXPECT_TRUE(Panel()->Owner()->ActiveInHierarchy());
      EXPECT_EQ(Panel()->errorText->GetText(), "로그인 링크가 만료되었거나 이미 쓰였습니다. 다시 로그인해 주세요.");
      EXPECT_EQ(NetworkManager::uuid, "");
      EXPECT_FALSE(NetworkManager::isLoginning) << "the panel's buttons work again";
      break;
    }
    EXPECT_FALSE(Panel()->Owner()->ActiveInHierarchy());
    ASSERT_FALSE(NetworkManager::uuid.empty());
    EXPECT_NE(NetworkManager::uuid, *linkCode);
    NetworkManager::Login();
    Settle();
    PopupManager* popup = PopupManager::Instance();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->message->GetText(), "mina 계정으로 로그인할까요?");
    EXPECT_FALSE(NetworkManager::isLogin);
    popup->ConfirmButton();
    Settle();
    EXPECT_TRUE(NetworkManager::isLogin);
    EXPECT_EQ(NetworkManager::userNo, std::to_string(minaNo));
  }
  EXPECT_FALSE(log->Contains(*linkCode)) << "the code never reaches the log";
}

TEST_F(GameStartTest, AMissingSplashIsReportedAndTheMainSceneOpensAtOnce) {
  ASSERT_TRUE(Begin(std::nullopt, "04. Scenes/NoSuchScene"));
  EXPECT_TRUE(log->Contains("EngineScene.Build: no scene at '04. Scenes/NoSuchScene'"));
  ASSERT_TRUE(ReachMainScene());
  EXPECT_EQ(HScene::Current()->Name(), "ZvScene_Lobby");
  // The main scene carries its own server layer and popup for this case.
  EXPECT_TRUE(NetworkManager::HasInstance());
  EXPECT_TRUE(PopupManager::HasInstance());
}

TEST_F(GameStartTest, TheSettingsVolumesReachTheSoundManagerAfterTheSplash) {
  ZarvoApp::ZarvoSettings settings;
  settings.musicVolume = 0.35f;
  settings.effectVolume = 0.6f;
  ASSERT_TRUE(Begin(std::nullopt, ZarvoApp::GameStart::kSplashScene, settings));
  ASSERT_TRUE(ReachMainScene());
  Step();
  Halvorn::HSoundManager* sound = Halvorn::HSoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.35f);
  EXPECT_FLOAT_EQ(sound->EffectVolume(), 0.6f);
  EXPECT_FLOAT_EQ(sound->_volume(), 1.0f);
}

TEST_F(GameStartTest, ThePlaceholderScenesCanBeSwitchedTo) {
  ASSERT_TRUE(Begin(std::nullopt, ZarvoApp::GameStart::kMainScene));
  ASSERT_TRUE(ReachMainScene());
  auto changed = HSceneManager::Instance()->ChangeScene("ZvScene_MainGame");
  ASSERT_TRUE(changed.IsDone());
  EXPECT_TRUE(changed.Result());
  EXPECT_EQ(HScene::Current()->Name(), "ZvScene_MainGame");
  EXPECT_FALSE(HSceneManager::Instance()->FindScene("ZvScene_Lobby")->Owner()->ActiveInHierarchy());
}

} // namespace
