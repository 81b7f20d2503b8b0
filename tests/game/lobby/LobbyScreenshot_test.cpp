// The lobby's level popup drawn in a real offscreen window: the pupil's stars
// of stage 2 (three, two, one, none, three) on the five level buttons. The
// PNG is kept in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/window/HWindow_base.h"
#include "game/ZvNetDataCenter.h"
#include "game/lobby/ZvLobbyTypes.h"
#include "game/lobby/ZvScene_Lobby.h"
#include "game/lobby/ZvWindow_Lobby.h"
#include "net/NetworkManager.h"
#include "net/StarActiveManager.h"
#include "net/StarDataManager.h"
#include "support/Picture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class LobbyScreenshotTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a driver already set in the environment, so the test can still be
    // run in a visible window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    folder = std::filesystem::path(ZARVO_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    png = (folder / "lobby_level_popup.png").string();
    // Removes the picture of an earlier run, so that loading it later proves this run drew one.
    std::filesystem::remove(png);
  }

  void SetUp() override {
    Log::SetConsoleEnabled(false);
    world = std::make_unique<World>();
    RegisterEngineTypes();
    Halvorn::Zarvo::RegisterLobbyTypes();
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
    Halvorn::HWindow_base::GuiPath = "05. Gui/";
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    NetworkManager::ResetSession();
  }
  void TearDown() override {
    // The world goes first, while the session and screen state its objects may use are still in
    // place.
    world.reset();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    Screen::Reset();
    Log::SetConsoleEnabled(true);
  }

  // The lobby with the level popup of stage 2 open, drawn for a few frames.
  int Draw() {
    Desktop::DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    // Run ends by itself after ten frames.
    options.frames = 10;
    options.screenshotPath = png;
    options.audio = false;
    options.vsync = false;
    options.frameCap = 0;
    Desktop::DesktopApp app(options);
    // Negative results tell the failures apart: -1 for no window, -2 for no lobby scene. Otherwise
    // the status of the run is returned.
    if (!app.Open()) return -1;
    auto* stars = SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
    StarDocument::Table table{};
    // The second index counts stages from 0, so 1 is stage 2, whereas OnClickStage_Select below
    // takes the stage number itself.
    table[0][1] = {3, 2, 1, 0, 3};
    stars->SetStarDatas(table);
    SceneObject* scene = Resources::InstantiateTemplate("04. Scenes/ZvScene_Lobby");
    if (!scene) return -2;
    world->StepFrames(1);
    NetworkManager::isLogin = true;
    Halvorn::Zarvo::ZvWindow_Lobby::Instance()->OnClickStage_Select(2);
    const int status = app.Run(*world);
    // The star images' places on the screen, while the lobby still stands.
    auto* view = Halvorn::Zarvo::ZvWindow_Lobby::Instance()->LevelPopup.Root.Get()->GetComponent<StarActiveManager>();
    // The places must be read before this method returns, because `app` is destroyed then. They
    // are collected level by level, three stars each, and the test depends on that order.
    for (const auto& star : view->LevelStars) {
      starCentres.push_back(star.Get()->Owner()->GetComponent<RectTransform>()->WorldRect().Center());
    }
    return status;
  }

  // Static because SetUpTestSuite, which fills it, runs once without a fixture object.
  static inline std::filesystem::path folder;
  static inline std::string png;
  std::unique_ptr<World> world;
  std::vector<Vector2> starCentres;
};

// The low limit on blue keeps grey and white out.
bool IsGold(Rgb c) { return c.r > 0.85 && c.g > 0.55 && c.b < 0.45; }
// Red and blue must nearly match, and the upper limit leaves out near-white. No colour passes both
// tests, since gold needs red and blue more than 0.4 apart.
bool IsGrey(Rgb c) { return std::abs(c.r - c.b) < 0.12 && c.r > 0.6 && c.r < 0.97; }

TEST_F(LobbyScreenshotTest, TheLevelPopupShowsEarnedStarsGoldAndTheOthersGrey) {
  ASSERT_EQ(Draw(), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_EQ(picture.Width(), kWidth);
  EXPECT_EQ(picture.Height(), kHeight);
  // Five levels with three stars each.
  ASSERT_EQ(starCentres.size(), 15u);
  // Stage 2's table, star by star: 3, 2, 1, 0 and 3 earned.
  const char* expected = "*** **. *.. ... ***";
  std::string seen;
  for (std::size_t i = 0; i < starCentres.size(); ++i) {
    const Rgb c = picture.At(starCentres[i]);
    // A question mark stands for a colour that is neither, so a star that is hidden or misplaced
    // shows up in the compared text.
    seen += IsGold(c) ? "*" : IsGrey(c) ? "." : "?";
    // Puts a space after each third star except the last, so indices 3 to 5 become the second
    // group, `**.`.
    if (i % 3 == 2 && i + 1 < starCentres.size()) seen += " ";
  }
  EXPECT_EQ(seen, expected) << "see " << png;
}

} // namespace
