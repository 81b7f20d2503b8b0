// The clear popup with three stars drawn in a real offscreen window over
// the main game at level 1-2, and after the last level (6-5) with its
// congratulation and the one way back to the lobby. The PNGs are kept in
// the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/serializer/Pyx_DataFolder.h"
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
#include "game/scene/ZvScene_MainGame.h"
#include "net/NetworkManager.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvGameWindowTypes.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "session/ZvNetDataCenter.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

using namespace Corvel;
using namespace ZarvoTest;
using Halvorn::Zarvo::ZvLevelClock;
using Halvorn::Zarvo::ZvNetDataCenter;
using Halvorn::Zarvo::ZvScene_MainGame;
using Halvorn::Zarvo::ZvWindow_MainGame;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class ClearPopupScreenshotTest : public MainGameShotFixture {
protected:

  // The level cleared in its first minute by a guest; the popup after its
  // two seconds, drawn for a few frames into `name` under screenshots/.
  int Draw(int stage, int level, const std::string& name) {
    png = ScreenshotFile(name);
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    ZvNetDataCenter::SetStage(stage);
    ZvNetDataCenter::SetGameLevel(level);
    SceneObject* scene = Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame");
    if (!scene) return -2;
    scene->SetActive(true);
    world->StepFrames(10);
    ZvWindow_MainGame* window = ZvWindow_MainGame::Instance();
    if (!window) return -3;
    NetworkManager::isGuestLogin = true;
    if (ZvScene_MainGame* game = ZvScene_MainGame::Instance()) game->ResetClock(ZvLevelClock(0, 42));
    ZvNetDataCenter::GameState = Halvorn::Zarvo::eGameState::Playing;
    window->OpenLevelClearPopup();
    world->StepFrames(130);
    const int status = app.Run(*world);
    for (const auto& star : window->Popup_Result.Star_on) {
      starCentres.push_back(star.Get()->Owner()->GetComponent<RectTransform>()->WorldRect().Center());
    }
    for (const char* path : {"NextButton", "LobbyButton", "Title", "Congratulation/Title"}) {
      Transform* found = window->Owner()->GetTransform()->Find(std::string("Popup_Result/Panel/") + path);
      rects[path] = found ? found->Owner()->GetComponent<RectTransform>()->WorldRect() : Rect{};
    }
    return status;
  }
  Vector2 CentreOf(const std::string& path) { return rects[path].Center(); }
  // The darkest pixel along the middle of a label: its ink.
  double DarkestAcross(const Picture& picture, const std::string& path) {
    const Rect r = rects[path];
    double darkest = 3;
    for (float x = r.x; x < r.XMax(); x += 2) darkest = std::min(darkest, picture.At({x, r.Center().y}).Brightness());
    return darkest;
  }

  std::string png;
  std::map<std::string, Rect> rects;
  std::vector<Vector2> starCentres;
};

bool IsGold(Rgb c) { return c.r > 0.85 && c.g > 0.55 && c.b < 0.45; }
bool IsGreen(Rgb c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1; }
bool IsLight(Rgb c) { return c.r > 0.8 && c.g > 0.8 && c.b > 0.75; }
bool IsDimmed(Rgb c) { return c.r < 0.45 && c.g < 0.45 && c.b < 0.5; }

TEST_F(ClearPopupScreenshotTest, ThreeGoldStarsOnALightPanelOverTheDimmedGame) {
  ASSERT_EQ(Draw(1, 2, "main_game_clear_popup.png"), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_EQ(picture.Width(), kWidth);
  EXPECT_EQ(picture.Height(), kHeight);
  ASSERT_EQ(starCentres.size(), 3u);
  for (const Vector2& centre : starCentres) EXPECT_TRUE(IsGold(picture.At(centre))) << "see " << png;
  EXPECT_TRUE(IsGreen(picture.At(CentreOf("NextButton")))) << "the next-level button; see " << png;
  // Beside the title, on the panel; the screen's corner, dimmed.
  EXPECT_TRUE(IsLight(picture.At(CentreOf("Title") + Vector2{380 * kWidth / 1920.0f, 0}))) << "see " << png;
  EXPECT_TRUE(IsDimmed(picture.At({20, 20}))) << "see " << png;
}

TEST_F(ClearPopupScreenshotTest, AfterTheLastLevelTheCongratulationAndOneGreenWayToTheLobby) {
  ASSERT_EQ(Draw(6, 5, "main_game_finished_popup.png"), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  ASSERT_EQ(starCentres.size(), 3u);
  for (const Vector2& centre : starCentres) EXPECT_TRUE(IsGold(picture.At(centre))) << "see " << png;
  // The congratulation is dark ink on the panel.
  EXPECT_LT(DarkestAcross(picture, "Congratulation/Title"), 1.0) << "see " << png;
  EXPECT_TRUE(IsGreen(picture.At(CentreOf("LobbyButton")))) << "the lobby button; see " << png;
  // Where the next-level button's right end would be there is bare panel.
  const Rect next = rects["NextButton"];
  EXPECT_TRUE(IsLight(picture.At({next.XMax() - 20, next.Center().y}))) << "no next-level button; see " << png;
  EXPECT_TRUE(IsDimmed(picture.At({20, 20}))) << "see " << png;
}

} // namespace
