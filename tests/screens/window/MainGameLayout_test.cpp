// The level screen's layout on the real scenes while a level is open: a
// window resized from one size and shape to the next lays it out again in
// the next frame, and the fold button pressed with the pointer gives the
// board the whole window and brings the panels back. At every step the
// panels tile the window, the stage's strip begins where the canvas ends,
// the information line stays on the strip, and the whole board is in view
// clear of whatever is drawn over it.
#include <gtest/gtest.h>

#include <vector>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/stage/view/ZvCameraController.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;
using Corvel::Rect;
using Corvel::Vector2;
using Corvel::Vector3;

namespace {

class MainGameLayout : public GameWindowFixture {
protected:
  ~MainGameLayout() override { Corvel::Screen::Reset(); }

  static const ZvMainGameLayout& Layout() { return *ZvMainGameLayout::Current(); }
  static Rect RectOf(const Corvel::SceneObject* object) {
    return object->GetComponent<Corvel::RectTransform>()->WorldRect();
  }
  static Rect CodeArea() { return RectOf(Layout().editor.codeScroll->Owner()); }
  static Rect Stage() { return Layout().camera->PixelRect(); }
  static Rect Information() { return RectOf(W()->Owner()->FindChild("Information")); }
  static float Distance() { return Layout().camera->GetComponent<ZvCameraController>()->Setting.Distance; }
  static std::vector<Vector2> BoardCorners() {
    std::vector<Vector2> corners;
    for (float y : {0.0f, 1.2f}) {
      for (float x : {-0.5f, 8.5f}) {
        for (float z : {-0.5f, 8.5f}) {
          const Vector3 at = Layout().camera->WorldToScreenPoint({x, y, z});
          corners.push_back({at.x, at.y});
        }
      }
    }
    return corners;
  }
  // What is drawn over the stage while the panels show or are folded.
  static std::vector<Rect> Covers() {
    std::vector<Rect> covers{Information(), RectOf(Layout().editor.playButton->Owner()->Parent())};
    for (const char* name : {"PauseButton", "TutorialButton", "LobbyButton"}) covers.push_back(RectOf(W()->Owner()->FindChild(name)));
    for (const auto& button : {Layout().hideButton, Layout().showButton}) {
      if (button->Owner()->ActiveInHierarchy()) covers.push_back(RectOf(button->Owner()));
    }
    return covers;
  }
  static float PanelsAlpha() {
    return Layout().editor.palette->GetComponent<Corvel::CanvasGroup>()->Alpha() *
           Layout().editor.codeScroll->Owner()->GetComponent<Corvel::CanvasGroup>()->Alpha();
  }

  // The whole board in the stage's rectangle and out from under every cover.
  static void ExpectBoardInView() {
    const Rect stage = Stage();
    for (Vector2 corner : BoardCorners()) {
      EXPECT_TRUE(stage.Contains(corner)) << "board corner at " << corner << " outside " << stage;
      for (const Rect& cover : Covers()) EXPECT_FALSE(cover.Contains(corner)) << "board corner at " << corner << " under " << cover;
    }
  }

  // With the panels shown: palette, canvas over the run bar, and the strip
  // tile the window edge to edge; the line and its buttons are on the strip.
  static void ExpectPanelsTileTheWindow(float width, float height) {
    const Rect palette = RectOf(Layout().editor.palette.Get());
    const Rect code = CodeArea();
    const Rect bar = RectOf(Layout().editor.playButton->Owner()->Parent());
    EXPECT_NEAR(palette.x, 0, 0.5f);
    EXPECT_NEAR(palette.y, 0, 0.5f);
    EXPECT_NEAR(palette.YMax(), height, 0.5f);
    EXPECT_NEAR(code.x, palette.XMax(), 0.5f);
    EXPECT_NEAR(code.y, bar.YMax(), 0.5f);
    EXPECT_NEAR(code.YMax(), height, 0.5f);
    EXPECT_NEAR(bar.x, palette.XMax(), 0.5f);
    EXPECT_NEAR(bar.XMax(), code.XMax(), 0.5f);
    EXPECT_NEAR(bar.y, 0, 0.5f);
    const Rect stage = Stage();
    EXPECT_NEAR(stage.x, code.XMax(), 1.0f);
    EXPECT_NEAR(stage.XMax(), width, 0.5f);
    EXPECT_NEAR(stage.y, 0, 0.5f);
    EXPECT_NEAR(stage.YMax(), height, 0.5f);
    for (const Rect& cover : Covers()) {
      if (cover == bar) continue;
      EXPECT_GE(cover.x, 0);
      EXPECT_GE(cover.y, 0);
      EXPECT_LE(cover.XMax(), width + 0.5f);
      EXPECT_LE(cover.YMax(), height + 0.5f);
    }
    EXPECT_GE(Information().x, code.XMax() - 0.5f) << "the line over the canvas";
    // Every run button lies on the run bar.
    for (const auto& child : Layout().editor.playButton->Owner()->Parent()->Children()) {
      if (!child->GetComponent<Corvel::Button>() || !child->ActiveInHierarchy()) continue;
      const Rect button = RectOf(child.get());
      EXPECT_GE(button.x, bar.x - 0.5f) << child->Name();
      EXPECT_LE(button.XMax(), bar.XMax() + 0.5f) << child->Name();
    }
  }
};

struct Size {
  int width, height;
};

TEST_F(MainGameLayout, AResizedWindowIsLaidOutAgainInTheNextFrame) {
  EnterLevel(1, 2);
  // Wide to narrow and back, small to 4K, every shape from 4:3 to 21:9.
  const Size sizes[] = {{1280, 720}, {1024, 768}, {800, 600}, {1000, 600}, {2560, 1080},
                        {3440, 1440}, {1920, 1200}, {3840, 2160}, {1366, 768}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    Corvel::Screen::SetSize(size.width, size.height);
    Step();
    ExpectPanelsTileTheWindow(static_cast<float>(size.width), static_cast<float>(size.height));
    ExpectBoardInView();
  }
}

TEST_F(MainGameLayout, TheFoldButtonGivesTheBoardTheWindowAndUnfoldingBringsThePanelsBack) {
  Corvel::Screen::SetSize(1024, 768);
  EnterLevel(1, 2);
  const Rect strip = Stage();
  const float stripDistance = Distance();

  Hand().ClickOn(Layout().hideButton->Owner());
  Step();
  EXPECT_EQ(PanelsAlpha(), 0.0f);
  EXPECT_TRUE(Layout().showButton->Owner()->ActiveInHierarchy());
  EXPECT_EQ(Stage(), (Rect{0, 0, 1024, 768})) << "the stage takes the panels' place";
  EXPECT_LT(Distance(), 0.8f * stripDistance) << "the board grows into the space";
  ExpectBoardInView();

  Hand().ClickOn(Layout().showButton->Owner());
  Step();
  EXPECT_EQ(PanelsAlpha(), 1.0f);
  EXPECT_TRUE(Layout().hideButton->Owner()->ActiveInHierarchy());
  EXPECT_EQ(Stage(), strip);
  EXPECT_FLOAT_EQ(Distance(), stripDistance);
  ExpectPanelsTileTheWindow(1024, 768);
  ExpectBoardInView();
}

// The fit follows a change of room, never the pupil: a zoom with the wheel
// stays as the frames go by, until the window is resized.
TEST_F(MainGameLayout, ThePupilsZoomStaysUntilTheRoomChanges) {
  EnterLevel(1, 2);
  const float fitted = Distance();
  const Rect stage = Stage();
  Corvel::Input::QueueMousePosition(stage.Center());
  Corvel::Input::QueueScroll({0, -5});
  Step();
  const float zoomed = Distance();
  EXPECT_GT(zoomed, fitted) << "zoomed out";
  Step(30);
  EXPECT_FLOAT_EQ(Distance(), zoomed);
  Corvel::Screen::SetSize(1024, 768);
  Step();
  ExpectBoardInView();
  EXPECT_NE(Distance(), zoomed);
}

} // namespace
