#pragma once
// The whole game as a pupil meets it, headless: zarvo's command line and
// settings file read as zarvo reads them (the config, data and state
// folders in a temporary folder), the splash, the main scene with the
// sign-in panel, then the lobby and the main game pressed by the pupil's
// hand. The platform is the bundled server, started once for the test
// program on a free loopback port, and the game is pointed at it with
// --server as at a school's, so each journey pays for a start of the game
// and not of a server. Frames are 1/60 s.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/zarvo/LaunchOptions.h"
#include "app/zarvo/ZarvoSettings.h"
#include "server/PlatformStore.h"
#include "StartFixture.h"
#include "game/stage/ZvStageGameMap.h"
#include "support/TestPlatformServer.h"

namespace ZarvoTest {

class JourneyFixture : public StartFixture {
protected:
  using Data = Halvorn::Zarvo::ZvNetDataCenter;
  using State = Halvorn::Zarvo::eGameState;
  using Popup = Halvorn::Zarvo::ePopupType;
  static constexpr const char* kPassword = "dino-s3cret";

  static void SetUpTestSuite() { server = new TestPlatformServer(); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  JourneyFixture() {
    for (const char* name : kFolders) {
      const char* old = std::getenv(name);
      saved.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      setenv(name, (folder.Path() / name).c_str(), 1);
    }
  }
  ~JourneyFixture() override {
    for (std::size_t i = 0; i < saved.size(); ++i) {
      if (saved[i]) setenv(kFolders[i], saved[i]->c_str(), 1);
      else unsetenv(kFolders[i]);
    }
  }

  // zarvo started with the settings file its first run makes (its window
  // of 1280 x 720) and the server given on the command line, stepped to the
  // sign-in panel.
  void StartZarvo() {
    const ZarvoApp::CommandLineParse parsed =
        ZarvoApp::ParseCommandLine({"--server", server->BaseUrl()});
    ASSERT_TRUE(parsed.line) << parsed.error;
    const ZarvoApp::SettingsLoad loaded = ZarvoApp::ZarvoSettingsFile::Load(ZarvoApp::ZarvoSettingsFile::DefaultPath());
    ASSERT_TRUE(loaded.problems.empty());
    const ZarvoApp::ZarvoSettings settings = ZarvoApp::Apply(*parsed.line, loaded.settings);
    Corvel::Screen::SetSize(settings.width, settings.height);
    ASSERT_TRUE(Begin(parsed.line->uuid, ZarvoApp::GameStart::kSplashScene, settings));
    ASSERT_TRUE(ReachMainScene());
    Step();
    ASSERT_TRUE(Panel() && Panel()->Owner()->ActiveInHierarchy());
  }

  // A pupil of the platform, new to this journey; the id to type.
  std::string NewPupil() {
    const std::string loginId = "pupil" + std::to_string(++pupils);
    EXPECT_EQ(server->Store().AddPupil(loginId, 1, kPassword), ZarvoPlatform::AddPupilResult::Added);
    return loginId;
  }
  static std::int64_t UserNo(const std::string& loginId) { return server->Store().FindPupil(loginId)->userNo; }

  // From the lobby's start through the stage and level popups to stage 1,
  // level `level`, loaded.
  void StartLevel(int level) {
    Hand().ClickInLobby("StartButton");
    Settle();
    if (PupilHand::ShownPopup() == static_cast<int>(Popup::Stage)) Hand().ClickInLobby("StagePopup/Panel/Stage1");
    ASSERT_EQ(PupilHand::ShownPopup(), static_cast<int>(Popup::Level));
    Hand().ClickInLobby("LevelPopup/Panel/Level" + std::to_string(level));
    Hand().WaitForLevel();
    ASSERT_TRUE(CurrentIs(Halvorn::Zarvo::ZvScene_MainGame::kSceneName));
    ASSERT_NE(PupilHand::Game()->StageGameMap(), nullptr);
    // The board stands in the world, not in the screen's pixels.
    EXPECT_FALSE(PupilHand::Game()->StageGameMap()->Malformed());
    EXPECT_EQ(PupilHand::Game()->StageGameMap()->GetTransform()->LossyScale(), (Corvel::Vector3{1, 1, 1}));
  }
  static bool CurrentIs(const char* name) { return Halvorn::HScene::Current() && Halvorn::HScene::Current()->Name() == name; }
  static Halvorn::Zarvo::ZvWindow_MainGame* W() { return PupilHand::Window(); }

  static constexpr const char* kFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"};
  static inline TestPlatformServer* server = nullptr;
  static inline int pupils = 0;
  std::vector<std::optional<std::string>> saved;
};

} // namespace ZarvoTest
