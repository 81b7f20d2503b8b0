// Where the UI lets the 3D picture show: solid panels hide the board, so it
// need not be drawn behind them; anything translucent or cut by a pixel's
// fraction must leave it visible. A real offscreen window draws the UI.
#include <gtest/gtest.h>

#include <string>

#include "../../ui/UiFixture.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/DesktopRenderer.h"
#include "engine/platform/desktop/UiRenderer.h"
#include "support/OffscreenShot.h"

using namespace Corvel;
using namespace Corvel::Desktop;

namespace {

// A sixth of the 1920 × 1080 reference, so a canvas unit is a sixth of a pixel.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

DesktopOptions SmallWindow() { return ZarvoTest::OffscreenWindowOptions(kWidth, kHeight); }

class UiRendererTest : public ZarvoTest::UiFixture {
protected:
  UiRendererTest() : app(SmallWindow()) { opened = app.Open(); }

  Rect SeeThrough() {
    app.RunFrame(*world, World::kFixedFrameTime);
    return app.Renderer()->Ui().SeeThrough(kWidth, kHeight);
  }

  DesktopApp app;
  bool opened = false;
};

TEST_F(UiRendererTest, ASolidPanelHidesWhatLiesBehindIt) {
  ASSERT_TRUE(opened);
  Canvas* canvas = MakeCanvas();
  Image* left = MakeImage("Palette", canvas->Owner(), {-480, 0}, {960, 1080});
  left->SetColor({0.9f, 0.9f, 0.9f, 1});
  Image* right = MakeImage("Glass", canvas->Owner(), {480, 0}, {960, 1080});
  right->SetColor({0.2f, 0.4f, 0.9f, 0.5f});
  EXPECT_EQ(SeeThrough(), (Rect{160, 0, 160, 180})) << "the translucent half still shows the board";

  right->SetColor({0.2f, 0.4f, 0.9f, 1});
  EXPECT_EQ(SeeThrough(), Rect{}) << "two solid halves hide the whole screen";

  left->SetColor({0.9f, 0.9f, 0.9f, 0.99f});
  EXPECT_EQ(SeeThrough(), (Rect{0, 0, 160, 180})) << "nearly opaque is not solid";
}

TEST_F(UiRendererTest, PanelsThatMeetOnAFractionOfAPixelLeaveNoGap) {
  ASSERT_TRUE(opened);
  Canvas* canvas = MakeCanvas();
  // 460 and 1460 canvas units: the seam falls at 76.67 pixels.
  MakeImage("Palette", canvas->Owner(), {-730, 0}, {460, 1080})->SetColor({0.9f, 0.9f, 0.9f, 1});
  MakeImage("Canvas", canvas->Owner(), {230, 0}, {1460, 1080})->SetColor({1, 1, 1, 1});
  EXPECT_EQ(SeeThrough(), Rect{});
}

// A picture may have see-through corners (a rounded button), so the board
// is drawn behind it even where the picture is opaque.
TEST_F(UiRendererTest, APictureDoesNotCountAsSolid) {
  ASSERT_TRUE(opened);
  Canvas* canvas = MakeCanvas();
  MakeImage("Button", canvas->Owner(), {0, 0}, {1920, 1080})->SetSprite("05. Gui/Pictures/Button_Grey");
  EXPECT_EQ(SeeThrough(), (Rect{0, 0, 320, 180}));
  for (const LogEntry& entry : log->Entries()) EXPECT_EQ(entry.message.find("Pictures:"), std::string::npos) << entry.message;
}

} // namespace
