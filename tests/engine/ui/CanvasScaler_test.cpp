// Screen-space canvases: the canvas covers the screen, scaled from the
// 1920 x 1080 reference, and UI world positions come out in screen pixels.
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Adds nothing to UiFixture; it gives these tests a suite name of their own.
class CanvasScalerTest : public UiFixture {};

// One screen size and scaler setting, with the scale they should give in screen pixels per canvas
// unit. A matchWidthOrHeight of 0 follows the width and 1 the height.
struct ScaleCase {
  const char* name;
  int width, height;
  CanvasScaleMode mode;
  ScreenMatchMode match;
  float matchWidthOrHeight;
  float expected;
};

// On 1280 x 960 the width ratio is 1280 / 1920 = 0.667 and the height ratio 960 / 1080 = 0.889.
// Halfway in log space is their geometric mean, sqrt(0.667 * 0.889) = 0.7698, not the average
// 0.778. Expand takes the smaller ratio and Shrink the larger, whatever the match value. At 720p
// both ratios are 2/3, so the match value makes no difference.
const ScaleCase kScaleCases[] = {
    {"reference size", 1920, 1080, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
    {"720p, any match", 1280, 720, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f / 3.0f},
    {"720p, match height", 1280, 720, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2.0f / 3.0f},
    {"4:3, match width", 1280, 960, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f / 3.0f},
    {"4:3, match height", 1280, 960, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 960.0f / 1080.0f},
    {"4:3, halfway in log space", 1280, 960, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 0.7698f},
    {"4:3, expand", 1280, 960, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0.5f, 2.0f / 3.0f},
    {"4:3, shrink", 1280, 960, CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0.5f, 960.0f / 1080.0f},
    {"constant pixel size", 1280, 720, CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
};

} // namespace

// Besides the scale, this checks that canvas size times scale gives back the screen. Matching the
// width at 1280 x 960, the canvas is 1920 x 1440 units, and 1440 * 2/3 = 960. Each case gets a new
// canvas, so no scaler setting carries over from the one before.
TEST_F(CanvasScalerTest, ScaleFollowsTheScreenAndTheMatchSetting) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height);
    Canvas* canvas = MakeCanvas(c.name);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(c.mode);
    scaler->SetMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    EXPECT_NEAR(canvas->CurrentScale(), c.expected, 1e-3f);
    Vector2 size = canvas->GetRectTransform()->Size();
    EXPECT_NEAR(size.x * c.expected, static_cast<float>(c.width), 0.5f);
    EXPECT_NEAR(size.y * c.expected, static_cast<float>(c.height), 0.5f);
  }
}

// Relies on the fixture starting at 1920 x 1080, where the scale is 1. The panel is centred on
// (960, 540), so its lower left is (960 - 150, 540 - 75) = (810, 465).
TEST_F(CanvasScalerTest, PositionsAreScreenPixelsAtTheReferenceSize) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->Owner(), {0, 0}, {300, 150});
  RectTransform* corner = RectTransform::Create("Corner", canvas->Owner());
  corner->SetAnchors({0, 0}, {0, 0});
  corner->SetPivot({0, 0});
  corner->SetSizeDelta({40, 40});
  corner->SetAnchoredPosition({30, 30});
  EXPECT_TRUE(ApproxEqual(panel->WorldRect().Min(), {810, 465}));
  EXPECT_TRUE(ApproxEqual(panel->WorldRect().Max(), {1110, 615}));
  EXPECT_TRUE(ApproxEqual(corner->WorldRect().Min(), {30, 30}));
}

// Offsets shrink along with sizes. The corner's inset of 30 units becomes 20 pixels, which puts
// its upper right at (1260, 700), and its 150 x 60 units become 100 x 40 pixels.
TEST_F(CanvasScalerTest, At720pLayoutUnitsShrinkToTwoThirdsOfAPixel) {
  Screen::SetSize(1280, 720);
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->Owner(), {0, 0}, {300, 150});
  RectTransform* corner = RectTransform::Create("Corner", canvas->Owner());
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({150, 60});
  corner->SetAnchoredPosition({-30, -30});
  EXPECT_TRUE(ApproxEqual(panel->WorldRect().Min(), {540, 310}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(panel->WorldRect().Max(), {740, 410}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(corner->WorldRect().Max(), {1260, 700}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(corner->WorldRect().Min(), {1160, 660}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(panel->Size(), {300, 150}));  // layout sizes stay in canvas units
}

// The canvas is built before the resize, so it takes a Step for the new size to reach the layout.
// A zero-sized rectangle anchored at the upper right makes its position the exact corner of the
// canvas.
TEST_F(CanvasScalerTest, AResizedScreenIsCoveredAgainOnTheNextFrame) {
  Canvas* canvas = MakeCanvas();
  RectTransform* topRight = RectTransform::Create("TopRight", canvas->Owner());
  topRight->SetAnchors({1, 1}, {1, 1});
  topRight->SetSizeDelta({0, 0});
  Screen::SetSize(1280, 720);
  Step();
  EXPECT_TRUE(ApproxEqual(topRight->GetTransform()->Position(), {1280, 720, 0}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(canvas->GetRectTransform()->Size(), {1920, 1080}, 1e-2f));
}

// Built by hand because MakeCanvas attaches a CanvasScaler. A factor of 2 halves the canvas to 960
// x 540 units to cover the same screen, and z keeps a scale of 1.
TEST_F(CanvasScalerTest, WithoutAScalerTheCanvasScaleFactorApplies) {
  RectTransform* rect = RectTransform::Create("Plain");
  auto* canvas = rect->Owner()->AddComponent<Canvas>();
  canvas->SetScaleFactor(2.0f);
  EXPECT_TRUE(ApproxEqual(rect->Size(), {960, 540}));
  EXPECT_TRUE(ApproxEqual(rect->GetTransform()->LossyScale(), {2, 2, 1}));
}
