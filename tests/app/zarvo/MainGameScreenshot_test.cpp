// The main game with a program on the canvas, drawn by the real `zarvo
// --main-game 1-1 --sample-program` in an offscreen window, and checked
// against where the same scene, built headless at the same size, puts its
// parts. The picture stays in the build tree's screenshots folder as
// main-game.png for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/zarvo/MainGameDemo.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/editor/CustomScrollRect.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ZvGameTypes.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoDemo;
using namespace ZarvoTest;

namespace {

// The real program and the headless scene share this size, so a point worked out from the scene's
// layout can be looked up directly as a pixel of the picture.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Both sides run the same number of frames, which brings the headless layout to the same moment as
// the picture.
constexpr int kFrames = 30;
// The canvas's own paper colour and the palette's, as the editor paints them.
constexpr Rgb kCanvasPaper{0.98, 0.98, 0.96};
constexpr Rgb kPalettePaper{0.93, 0.95, 0.97};
constexpr Rgb kPlayGreen{0.3, 0.7, 0.35};

// Pairs one picture from the real program with a headless scene built afresh for each test. The
// scene says where a part lies, and the picture says what was drawn there.
class MainGameScreenshotTest : public WorldFixture {
protected:
  // Runs the program once for the suite, as each test only reads the picture. A failed run is not
  // reported here, so each test asserts shot.loaded before it looks at a pixel.
  static void SetUpTestSuite() {
    shot = RunShot("main-game", [](const std::string& png, const std::string& log) {
      return RunZarvo("--main-game 1-1 --sample-program --mute --width " + std::to_string(kWidth) + " --height " +
                          std::to_string(kHeight) + " --frames " + std::to_string(kFrames) + " --screenshot '" + png +
                          "'",
                      log);
    });
  }

  MainGameScreenshotTest() {
    // The size is set before the scene is built and stepped, so that the layout is worked out for
    // the window's size and not a default one.
    Screen::SetSize(kWidth, kHeight);
    Input::Reset();
    RegisterEngineTypes();
    RegisterGameTypes();
    ZvNetDataCenter::ResetSession();
    // Stage 1, level 1 with the sample program, matching the arguments given to the real run.
    demo = MainGameDemo::Build(1, 1, true);
    Step(kFrames);
  }
  // Input and Screen are process-wide and would carry over into the next test.
  ~MainGameScreenshotTest() override {
    Input::Reset();
    Screen::Reset();
  }

  const ZvMainGameLayout& Layout() const { return *ZvMainGameLayout::Current(); }
  // Collects the objects under the programming environment that carry both a block and a block
  // layout; blocks without a layout are left out, since the tests need their colour.
  std::vector<SceneObject*> Program() const {
    std::vector<SceneObject*> blocks;
    for (Pyx_Block* block : Layout().editor.env->Owner()->GetComponentsInChildren<Pyx_Block>()) {
      if (block->GetComponent<I_Pyx_BlockLayout>()) blocks.push_back(block->Owner());
    }
    return blocks;
  }
  static Rect RectOf(const SceneObject* object) { return object->GetComponent<RectTransform>()->WorldRect(); }
  // Relies on the block's tree: the header is the first child of its first child, so reordering
  // those children breaks the colour checks.
  static Rect HeaderOf(SceneObject* block) { return RectOf(block->GetChild(0)->GetChild(0)); }
  // Keeps x and y of the projected point and drops its third component, giving a position
  // comparable with the interface rectangles.
  Vector2 OnScreen(Vector3 world) const {
    Vector3 p = Layout().camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  static inline ShotRun shot;
  MainGameDemo demo;
};

TEST_F(MainGameScreenshotTest, ThePictureIsWrittenAtTheWindowSize) {
  ASSERT_TRUE(shot.loaded) << "zarvo exited with " << shot.status << ":\n" << shot.output;
  EXPECT_EQ(shot.picture.Width(), kWidth);
  EXPECT_EQ(shot.picture.Height(), kHeight);
}

TEST_F(MainGameScreenshotTest, TheProgramShowsOnTheCanvasInItsBlocksColours) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  std::vector<SceneObject*> program = Program();
  ASSERT_EQ(program.size(), 5u) << "trigger, move, repeat, move, turn";
  for (SceneObject* block : program) {
    SCOPED_TRACE(block->Name());
    Rect header = HeaderOf(block);
    // Three units in from two edges of the header, so a small rounding difference at the border
    // does not move the sample off the block.
    Vector2 point{header.x + 3, header.YMax() - 3};
    EXPECT_LT(Distance(shot.picture.At(point), ToRgb(block->GetComponent<I_Pyx_BlockLayout>()->Color())), 0.08)
        << "at " << point;
  }
  Rect canvas = RectOf(Layout().editor.codeScroll->Owner());
  EXPECT_LT(Distance(shot.picture.At({canvas.XMax() - 200, canvas.y + 100}), kCanvasPaper), 0.05) << "bare canvas";
}

TEST_F(MainGameScreenshotTest, ThePaletteOffersTheLevelsBlocksAndTheRunBarItsButtons) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Rect palette = RectOf(Layout().editor.palette.Get());
  EXPECT_LT(Distance(shot.picture.At({palette.x + 10, palette.y + 20}), kPalettePaper), 0.05);
  Rect play = RectOf(Layout().editor.playButton->Owner());
  EXPECT_LT(Distance(shot.picture.At({play.x + 8, play.Center().y}), kPlayGreen), 0.08);
  Rect hide = RectOf(Layout().hideButton->Owner());
  // The 48 pixels are meant for a screen 1080 high, so at 720 the limit is 48 * 720 / 1080 = 32.
  EXPECT_GE(hide.height, 48.0f * kHeight / 1080) << "large enough for a finger";
  EXPECT_GT(shot.picture.At(hide.Center()).b, shot.picture.At(hide.Center()).r) << "the blue button picture";
}

TEST_F(MainGameScreenshotTest, TheBoardStandsInTheStripRightOfTheCanvas) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  ZvStageGameMap* board = demo.scene->StageGameMap();
  ASSERT_NE(board, nullptr);
  Rect canvas = RectOf(Layout().editor.codeScroll->Owner());
  for (ZvTileMap* tile : {board->StartTile(), board->EndTile()}) {
    Vector2 at = OnScreen(tile->GetTransform()->Position());
    EXPECT_GT(at.x, canvas.XMax()) << "right of the canvas";
    EXPECT_TRUE(shot.picture.Inside(at));
  }
  // The four corners of the board: the whole board is in view.
  for (Vector3 corner : {Vector3{-0.5f, 0, -0.5f}, Vector3{8.5f, 0, -0.5f}, Vector3{-0.5f, 0, 8.5f}, Vector3{8.5f, 0, 8.5f}}) {
    // The corners span -0.5 to 8.5, nine units a side. A corner may touch the canvas edge, while
    // the start and end tiles above must lie strictly to its right.
    Vector2 at = OnScreen(corner);
    EXPECT_GE(at.x, canvas.XMax()) << "corner " << corner.x << ", " << corner.z;
    EXPECT_TRUE(shot.picture.Inside(at)) << "corner " << corner.x << ", " << corner.z;
  }
  // A path tile between them: sand, warmer than it is blue, and no paper.
  Vector2 path = OnScreen({4, 0, 4});
  // (4, 0, 4) is the middle of the square whose corners were just checked.
  Rgb sand = shot.picture.At(path);
  // The paper colour has red only 0.02 above blue, so a board hidden behind the canvas would fail
  // here as well as in the distance check.
  EXPECT_GT(sand.r, sand.b + 0.1) << "at " << path;
  EXPECT_GT(Distance(sand, kCanvasPaper), 0.2);
}

} // namespace
