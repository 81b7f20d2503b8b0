// The keyboard's focus ring drawn in a real offscreen window over the main
// game at level 1-2: on a palette block, on the canvas's start block and on
// a button of the clear popup, each reached by Tab alone. Along every side
// of the ring the picture shows both its dark and its yellow dashes, so the
// ring is told by shape and light, not by hue. The PNGs are kept in the
// build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "framework/focus/HFocusNavigator.h"
#include "game/scene/ZvScene_MainGame.h"
#include "net/NetworkManager.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "session/ZvNetDataCenter.h"
#include "support/KeyPress.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

using namespace Corvel;
using namespace ZarvoTest;
using Halvorn::HFocusNavigator;
using Halvorn::HFocusRing;
using Halvorn::Zarvo::ZvWindow_MainGame;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct RingCase {
  const char* name;
  bool clearPopup;
  std::function<bool(const SceneObject&)> wanted;
};

bool IsDark(Rgb c) { return c.Brightness() < 0.35; }
bool IsYellow(Rgb c) { return c.r > 0.85 && c.g > 0.7 && c.b < 0.3; }

class FocusRingScreenshotTest : public MainGameShotFixture {
protected:
  // Tab until the ring is on what the case wants; then a few frames drawn.
  int Draw(const RingCase& c) {
    png = ScreenshotFile(c.name);
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    if (!OpenLevel(1, 2)) return -2;
    if (c.clearPopup) {
      NetworkManager::isGuestLogin = true;
      Halvorn::Zarvo::ZvNetDataCenter::GameState = Halvorn::Zarvo::eGameState::Playing;
      ZvWindow_MainGame::Instance()->OpenLevelClearPopup();
      world->StepFrames(130);
    }
    for (int i = 0; i < 40; ++i) {
      HFocusNavigator* focus = HFocusNavigator::Instance();
      if (focus && focus->RingShown() && c.wanted(*focus->Focused())) break;
      PressKey(*world, KeyCode::Tab);
    }
    HFocusNavigator* focus = HFocusNavigator::Instance();
    if (!focus || !focus->RingShown() || !c.wanted(*focus->Focused())) return -3;
    ring = focus->Ring().Outer();
    thickness = focus->Ring().Thickness();
    return app.Run(*world);
  }
  // The dashes' kinds along one side, a sample in the middle of each dash.
  void ExpectBothDashes(const Picture& picture, Vector2 from, Vector2 step, float length, const char* side) {
    int dark = 0;
    int yellow = 0;
    for (float at = HFocusRing::kDash / 2; at < length; at += HFocusRing::kDash) {
      const Rgb c = picture.At(from + step * at);
      dark += IsDark(c);
      yellow += IsYellow(c);
    }
    EXPECT_GT(dark, 0) << side << " side; see " << png;
    EXPECT_GT(yellow, 0) << side << " side; see " << png;
  }

  std::string png;
  Rect ring;
  float thickness = 0;
};

TEST_F(FocusRingScreenshotTest, TheRingShowsDarkAndYellowDashesOnEverySide) {
  const RingCase cases[] = {
      {"keyboard-palette.png", false,
       [](const SceneObject& o) { return o.GetComponent<Pyx_UI_SelectionBlock>() != nullptr; }},
      {"keyboard-canvas.png", false, [](const SceneObject& o) { return Pyx_CanvasFocus::IsBlock(o); }},
      {"keyboard-popup.png", true, [](const SceneObject& o) { return o.Name() == "NextButton"; }},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_EQ(Draw(c), 0) << "no offscreen window here, or the ring never came";
    Picture picture;
    ASSERT_TRUE(picture.Load(png)) << png;
    const float middle = thickness / 2;
    ExpectBothDashes(picture, {ring.x, ring.y + middle}, {1, 0}, ring.width, "bottom");
    ExpectBothDashes(picture, {ring.x, ring.YMax() - middle}, {1, 0}, ring.width, "top");
    ExpectBothDashes(picture, {ring.x + middle, ring.y + thickness}, {0, 1}, ring.height - 2 * thickness, "left");
    ExpectBothDashes(picture, {ring.XMax() - middle, ring.y + thickness}, {0, 1}, ring.height - 2 * thickness,
                     "right");
  }
}

} // namespace
