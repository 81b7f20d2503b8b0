// `zarvo --editor --sample-program --screenshot` draws the program that the
// simulated pointer builds, laid out by the block layout rules: each block
// in its colour where the headless run of the same frames puts it, nested
// blocks 30 units in from their body's edge, a block below another one
// starting 10 units above that one's foot. The picture is kept in the build
// tree's screenshots folder for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "app/zarvo/EditorDemo.h"
#include "app/zarvo/EditorDemoScript.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoDemo;
using namespace ZarvoTest;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const int kFrames = EditorDemoScript::FramesFor(4) + 10;

class EditorScreenshotTest : public WorldFixture {
protected:
  static void SetUpTestSuite() {
    shot = RunShot("editor", [](const std::string& png, const std::string& log) {
      return RunZarvo("--editor --sample-program --mute --width " + std::to_string(kWidth) + " --height " +
                          std::to_string(kHeight) + " --frames " + std::to_string(kFrames) + " --screenshot '" + png +
                          "'",
                      log);
    });
  }

  EditorScreenshotTest() {
    Screen::SetSize(kWidth, kHeight);
    Input::Reset();
    RegisterEngineTypes();
    RegisterBlockTypes();
    demo = EditorDemo::Build(true);
    Step(kFrames);
    trigger = demo.defaultBlock.Get();
    repeat = BodyOf(trigger)->GetChild(0);
    slide = BodyOf(repeat)->GetChild(0);
    paint = BodyOf(trigger)->GetChild(1);
  }
  ~EditorScreenshotTest() override {
    Input::Reset();
    Screen::Reset();
  }

  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }
  static Rect RectOf(SceneObject* object) { return object->GetComponent<RectTransform>()->WorldRect(); }
  static Rect HeaderOf(SceneObject* block) { return RectOf(block->GetChild(0)->GetChild(0)); }
  static Rgb ColourOf(SceneObject* block) { return ToRgb(block->GetComponent<I_Pyx_BlockLayout>()->Color()); }
  float Units(float reference) const { return reference * demo.editor.Scale(); }

  static inline ShotRun shot;
  EditorDemo demo;
  SceneObject* trigger = nullptr;
  SceneObject* repeat = nullptr;
  SceneObject* slide = nullptr;
  SceneObject* paint = nullptr;
};

TEST_F(EditorScreenshotTest, ThePictureIsWrittenAtTheWindowSize) {
  ASSERT_TRUE(shot.loaded) << "zarvo exited with " << shot.status << ":\n" << shot.output;
  EXPECT_EQ(shot.picture.Width(), kWidth);
  EXPECT_EQ(shot.picture.Height(), kHeight);
}

TEST_F(EditorScreenshotTest, EveryBlockShowsItsColourWhereTheLayoutPutsIt) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  for (SceneObject* block : {trigger, repeat, slide, paint}) {
    SCOPED_TRACE(block->Name());
    Rect header = HeaderOf(block);
    // Inside the header, left of its first item.
    for (Vector2 point : {Vector2{header.x + 3, header.Center().y}, Vector2{header.x + 3, header.YMax() - 3},
                          Vector2{header.XMax() - 3, header.y + 3}}) {
      EXPECT_LT(Distance(shot.picture.At(point), ColourOf(block)), 0.08) << "at " << point;
    }
  }
}

TEST_F(EditorScreenshotTest, NestedBlocksSitThirtyUnitsInFromTheirBodysEdge) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  struct Case {
    SceneObject* outer;
    SceneObject* inner;
  };
  for (Case c : {Case{trigger, repeat}, Case{repeat, slide}}) {
    SCOPED_TRACE(c.inner->Name());
    Rect body = RectOf(BodyOf(c.outer));
    Rect inner = HeaderOf(c.inner);
    EXPECT_NEAR(inner.x - body.x, Units(30), 0.5);
    EXPECT_NEAR(inner.YMax(), body.YMax(), 0.5) << "first in its body";
    // The outer block's body shows between its edge and the nested block.
    Vector2 gap{body.x + Units(15), inner.Center().y};
    EXPECT_LT(Distance(shot.picture.At(gap), ColourOf(c.outer)), 0.08) << "at " << gap;
  }
}

TEST_F(EditorScreenshotTest, ABlockBelowAnotherOverlapsItsFootByTenUnits) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Rect above = RectOf(repeat);
  Rect below = HeaderOf(paint);
  EXPECT_NEAR(below.YMax(), above.y + Units(10), 0.5);
  EXPECT_NEAR(below.x, above.x, 0.5);
  // The Repeat's foot shows right above the block that follows it.
  Vector2 foot{above.x + Units(15), below.YMax() + Units(20)};
  EXPECT_LT(Distance(shot.picture.At(foot), ColourOf(repeat)), 0.08) << "at " << foot;
}

TEST_F(EditorScreenshotTest, TheStageShowsTheTargetRightOfTheCanvas) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Vector3 box = demo.camera->WorldToScreenPoint(demo.target->GetTransform()->Position());
  Rect canvas = RectOf(demo.editor.env->Owner()->Parent());
  ASSERT_GT(box.x, canvas.XMax());
  Rgb seen = shot.picture.At({box.x, box.y});
  EXPECT_GT(seen.r, seen.b + 0.3) << "the orange box";
}

} // namespace
