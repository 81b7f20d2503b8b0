// The level screen drawn in a real offscreen window at sizes from 800 x 600
// to 4K and shapes from 4:3 to 21:9, with the panels shown and
// folded away. Each picture is checked where the scene says its parts lie:
// the palette and the run bar reach the window's edges (no black band), the
// board and the dinosaur stand in the strip right of the program canvas
// and clear of the information line, the line and the run buttons are in
// view. The PNGs stay in the build folder's screenshots/ for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "support/OffscreenShot.h"
#include "support/ParamNames.h"
#include "support/Picture.h"

using namespace Corvel;
using namespace ZarvoTest;
using Halvorn::Zarvo::ZvMainGameLayout;
using Halvorn::Zarvo::ZvWindow_MainGame;

namespace {

constexpr Rgb kDinosaurGreen{0x5D / 255.0, 0xBB / 255.0, 0x63 / 255.0};
constexpr Rgb kPalettePaper{0.93, 0.95, 0.97};
constexpr Rgb kPlayGreen{0.3, 0.7, 0.35};
constexpr Rgb kStopRed{0.79, 0.24, 0.24};

struct ScreenCase {
  const char* name;
  int width, height;
  bool folded;
};

// Where the parts lay in the drawn world, in screen pixels.
struct Drawn {
  Rect palette, codeArea, runBar, play, stop, information, stage;
  std::vector<Rect> hudButtons;
  std::vector<Vector2> boardCorners;  // the board's four corners on the ground
  Vector2 dinosaur;
};

class MainGameLayoutScreenshot : public MainGameShotFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
  static Rect RectOf(const SceneObject* object) { return object->GetComponent<RectTransform>()->WorldRect(); }

  // Level 1-2 (no story) drawn for a few frames into `png`.
  int Draw(const ScreenCase& screen) {
    png = ScreenshotFile(std::string("main_game_layout_") + screen.name + ".png");
    Desktop::DesktopApp app(ScreenshotOptions(screen.width, screen.height, png));
    if (!app.Open()) return -1;
    if (!OpenLevel(1, 2)) return -2;
    ZvWindow_MainGame* window = ZvWindow_MainGame::Instance();
    const ZvMainGameLayout* layout = ZvMainGameLayout::Current();
    if (!window || !layout) return -3;
    if (screen.folded) layout->editor.execution->OnClick_BlockPanel_Hide();
    world->StepFrames(2);
    const int status = app.Run(*world);

    drawn.palette = RectOf(layout->editor.palette.Get());
    drawn.codeArea = RectOf(layout->editor.codeScroll->Owner());
    drawn.runBar = RectOf(layout->editor.playButton->Owner()->Parent());
    drawn.play = RectOf(layout->editor.playButton->Owner());
    drawn.stop = RectOf(layout->editor.stopButton->Owner());
    drawn.information = RectOf(window->Owner()->FindChild("Information"));
    for (const char* name : {"PauseButton", "TutorialButton", "LobbyButton"}) {
      drawn.hudButtons.push_back(RectOf(window->Owner()->FindChild(name)));
    }
    const Camera* camera = layout->camera.Get();
    drawn.stage = camera->PixelRect();
    for (Vector3 corner : {Vector3{-0.5f, 0, -0.5f}, Vector3{8.5f, 0, -0.5f}, Vector3{-0.5f, 0, 8.5f}, Vector3{8.5f, 0, 8.5f}}) {
      const Vector3 at = camera->WorldToScreenPoint(corner);
      drawn.boardCorners.push_back({at.x, at.y});
    }
    const auto* dinosaur = Halvorn::Zarvo::ZvMainAvatar::Instance();
    const Vector3 body = camera->WorldToScreenPoint(dinosaur->Position() + Vector3{0, 0.35f, 0});
    drawn.dinosaur = {body.x, body.y};
    return status;
  }

  // Whether the picture shows `colour` within a few pixels of `at`.
  bool ShowsNear(Vector2 at, Rgb colour) const {
    for (int dy = -6; dy <= 6; dy += 2) {
      for (int dx = -6; dx <= 6; dx += 2) {
        const Vector2 point{at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)};
        if (picture.Inside(point) && ChromaDistance(picture.At(point), colour) < 0.12) return true;
      }
    }
    return false;
  }
  static bool Within(Rect outer, Rect inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f &&
           inner.YMax() <= outer.YMax() + 0.5f;
  }

  std::string png;
  Picture picture;
  Drawn drawn;
};

TEST_P(MainGameLayoutScreenshot, TheBoardTheDinosaurTheLineAndTheRunButtonsAreInView) {
  const ScreenCase screen = GetParam();
  ASSERT_EQ(Draw(screen), 0) << "no offscreen window here";
  ASSERT_TRUE(picture.Load(png)) << png;
  ASSERT_EQ(picture.Width(), screen.width);
  ASSERT_EQ(picture.Height(), screen.height);
  const Rect whole{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  SCOPED_TRACE("see " + png);

  // Nothing is left undrawn: no pixel of a coarse grid over the whole
  // window is the black of a cleared screen.
  for (float y = 2; y < whole.height; y += whole.height / 24) {
    for (float x = 2; x < whole.width; x += whole.width / 32) {
      EXPECT_GT(picture.At({x, y}).Brightness(), 0.06) << "black at " << x << ", " << y;
    }
  }

  // The stage: its rectangle runs from the canvas's edge (the window's left
  // edge when folded) to the right edge, bottom to top.
  EXPECT_NEAR(drawn.stage.x, screen.folded ? 0.0f : drawn.codeArea.XMax(), 1.0f);
  EXPECT_NEAR(drawn.stage.XMax(), whole.width, 1.0f);
  EXPECT_NEAR(drawn.stage.y, 0.0f, 0.5f);
  EXPECT_NEAR(drawn.stage.YMax(), whole.height, 1.0f);
  for (Vector2 corner : drawn.boardCorners) {
    EXPECT_TRUE(drawn.stage.Contains(corner)) << "board corner at " << corner;
    EXPECT_FALSE(drawn.information.Contains(corner)) << "board corner under the information line at " << corner;
    if (!screen.folded) {
      EXPECT_GT(corner.x, drawn.codeArea.XMax()) << "board corner under the canvas at " << corner;
    }
  }
  EXPECT_TRUE(drawn.stage.Contains(drawn.dinosaur)) << drawn.dinosaur;
  EXPECT_FALSE(drawn.information.Contains(drawn.dinosaur)) << drawn.dinosaur;
  EXPECT_TRUE(ShowsNear(drawn.dinosaur, kDinosaurGreen)) << "the dinosaur at " << drawn.dinosaur;

  // The information line and its buttons: on the screen, over the stage,
  // never over the canvas.
  for (Rect hud : drawn.hudButtons) {
    EXPECT_TRUE(Within(whole, hud)) << hud;
    EXPECT_GE(hud.x, drawn.codeArea.XMax() - 0.5f) << hud;
  }
  EXPECT_TRUE(Within(whole, drawn.information)) << drawn.information;
  EXPECT_GE(drawn.information.x, drawn.codeArea.XMax() - 0.5f) << drawn.information;
  // Across its row of figures: the dark panel and the white figures on it.
  double darkest = 3, brightest = 0;
  const float figures = drawn.information.Center().y - 0.15f * drawn.information.height;
  for (float x = drawn.information.x; x < drawn.information.XMax(); x += 1) {
    const double light = picture.At({x, figures}).Brightness();
    darkest = std::min(darkest, light);
    brightest = std::max(brightest, light);
  }
  EXPECT_LT(darkest, 0.8) << "the line's dark panel";
  EXPECT_GT(brightest, 2.5) << "the line's white figures";

  // The run bar along the bottom, its buttons on it in their colours.
  EXPECT_NEAR(drawn.runBar.y, 0.0f, 0.5f);
  EXPECT_TRUE(Within(whole, drawn.play));
  EXPECT_TRUE(Within(whole, drawn.stop));
  EXPECT_LT(Distance(picture.At({drawn.play.x + 8, drawn.play.Center().y}), kPlayGreen), 0.08);
  EXPECT_LT(Distance(picture.At({drawn.stop.x + 8, drawn.stop.Center().y}), kStopRed), 0.08);

  // The palette runs the window's whole height, down to its bottom edge.
  EXPECT_NEAR(drawn.palette.y, 0.0f, 0.5f);
  EXPECT_NEAR(drawn.palette.YMax(), whole.height, 1.0f);
  if (!screen.folded) {
    EXPECT_LT(Distance(picture.At({drawn.palette.x + 10, drawn.palette.y + 10}), kPalettePaper), 0.05)
        << "the palette's paper at its foot";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainGameLayoutScreenshot,
                         ::testing::Values(ScreenCase{"800x600", 800, 600, false},
                                           ScreenCase{"1000x600", 1000, 600, false},
                                           ScreenCase{"1024x768", 1024, 768, false},
                                           ScreenCase{"1280x720", 1280, 720, false},
                                           ScreenCase{"1920x1200", 1920, 1200, false},
                                           ScreenCase{"2560x1080", 2560, 1080, false},
                                           ScreenCase{"3840x2160", 3840, 2160, false},
                                           ScreenCase{"1024x768_folded", 1024, 768, true},
                                           ScreenCase{"1920x1080_folded", 1920, 1080, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& row) { return TextName(row.param.name); });

} // namespace
