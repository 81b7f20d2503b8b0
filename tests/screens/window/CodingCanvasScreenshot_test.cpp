// The coding screen of level 1-2 drawn in a real offscreen window while a
// pupil's pointer works on it: a block carried over the start block (which
// wears the pink drop-target outline, undo and redo grey), then the block
// dropped in and pressed (it wears the dark selection outline, undo in
// colour). The PNGs stay in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "blocks/editor/Pyx_BlockOutline.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/window/HWindow_base.h"
#include "game/scene/ZvMainGameLayout.h"
#include "net/NetworkManager.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvGameWindowTypes.h"
#include "session/ZvNetDataCenter.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

using namespace Corvel;
using namespace ZarvoTest;
using Halvorn::Zarvo::ZvMainGameLayout;
using Halvorn::Zarvo::ZvNetDataCenter;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Vector2 kGrip{8, -8};

enum class Moment { Carrying, Selected };

class CodingCanvasScreenshotTest : public MainGameShotFixture {
protected:
  // The pointer's and keys' state is the engine's own: none carries over.
  void SetUp() override {
    MainGameShotFixture::SetUp();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    MainGameShotFixture::TearDown();
  }

  static const ZvMainGameLayout& Layout() { return *ZvMainGameLayout::Current(); }
  static Vector2 Corner(const SceneObject* object) {
    const Vector3 p = object->GetTransform()->Position();
    return {p.x, p.y};
  }
  static Rect RectOf(const SceneObject* object) { return object->GetComponent<RectTransform>()->WorldRect(); }
  SceneObject* StartBlock() const {
    for (const auto& child : Layout().editor.env->Owner()->Children()) {
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) return child.get();
    }
    return nullptr;
  }
  void Pointer(Vector2 at, std::optional<bool> down = std::nullopt) {
    Input::QueueMousePosition(at);
    if (down) Input::QueueMouseButton(MouseButton::Left, *down);
    world->Step();
  }

  // The level open with the story closed, the pupil's hand moved to
  // `moment`, then a few frames drawn into `name`.
  int Draw(Moment moment, const std::string& name) {
    png = ScreenshotFile(name);
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    ZvNetDataCenter::SetStage(1);
    ZvNetDataCenter::SetGameLevel(2);
    SceneObject* scene = Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame");
    if (!scene) return -2;
    scene->SetActive(true);
    world->StepFrames(10);
    SceneObject* start = StartBlock();
    SceneObject* entry = Layout().editor.selectionViewer->SelectionPanelsList()[0]->Owner()->GetChild(0);
    if (!start || !entry) return -3;
    const Vector2 from = Corner(entry) + kGrip;
    const Vector2 into = Corner(start->GetChild(0)->GetChild(1)) + Vector2{25, -10} + kGrip;
    Pointer(from, true);
    for (int i = 1; i <= 4; ++i) Pointer(from + (into - from) * (static_cast<float>(i) / 4));
    if (moment == Moment::Selected) {
      Pointer(into, false);
      world->StepFrames(3);
      SceneObject* move = start->GetChild(0)->GetChild(1)->GetChild(0);
      Pointer(Corner(move) + kGrip, true);
      Pointer(Corner(move) + kGrip, false);
      rects["move"] = RectOf(move->GetChild(0)->GetChild(0));
    }
    world->StepFrames(3);
    rects["start"] = RectOf(start->GetChild(0)->GetChild(0));
    rects["undo"] = RectOf(Layout().editor.undoButton->Owner());
    rects["redo"] = RectOf(Layout().editor.redoButton->Owner());
    return app.Run(*world);
  }
  // Inside a button, above its words: its paint, not its text.
  Vector2 Paint(const std::string& part) const {
    const Rect r = rects.at(part);
    return r.Center() + Vector2{0, r.height * 0.4f};
  }
  // Just outside the middle of a header's top edge, inside its outline.
  Vector2 AboveTheTop(const std::string& part) const {
    const Rect r = rects.at(part);
    return {r.x + r.width * 0.5f, r.YMax() + 2};
  }

  std::string png;
  std::map<std::string, Rect> rects;
};

bool IsPink(Rgb c) { return Distance(c, ToRgb(Pyx_BlockOutline::kDropTargetColor)) < 0.25; }
bool IsDarkNavy(Rgb c) { return Distance(c, ToRgb(Pyx_BlockOutline::kSelectionColor)) < 0.25; }
bool IsGrey(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.06; }

TEST_F(CodingCanvasScreenshotTest, TheBlockACarriedBlockWouldJoinIsOutlinedInPink) {
  ASSERT_EQ(Draw(Moment::Carrying, "coding_canvas_carrying.png"), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_TRUE(IsPink(picture.At(AboveTheTop("start")))) << "see " << png;
  EXPECT_TRUE(IsGrey(picture.At(Paint("undo")))) << "nothing to undo yet; see " << png;
  EXPECT_TRUE(IsGrey(picture.At(Paint("redo")))) << "see " << png;
}

TEST_F(CodingCanvasScreenshotTest, ThePressedBlockIsOutlinedDarkAndUndoComesInColour) {
  ASSERT_EQ(Draw(Moment::Selected, "coding_canvas_selected.png"), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  const Rect move = rects["move"];
  EXPECT_TRUE(IsDarkNavy(picture.At({move.XMax() - 6, move.YMax() + 2}))) << "see " << png;
  EXPECT_FALSE(IsPink(picture.At(AboveTheTop("start")))) << "nothing is carried now; see " << png;
  EXPECT_FALSE(IsGrey(picture.At(Paint("undo")))) << "see " << png;
  EXPECT_TRUE(IsGrey(picture.At(Paint("redo")))) << "see " << png;
}

} // namespace
