// The hint after a wrong turn on 1-4 drawn in a real offscreen window: the
// turn block is outlined in orange on the canvas, the orange mark stands on
// the corner where the walks part, and the hint's bar leaves both in
// sight. The PNG is kept in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/run/ZvLastRunHint.h"
#include "game/run/ZvRunTrace.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvStageGameMap.h"
#include "screens/PupilHand.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

using namespace Corvel;
using namespace ZarvoTest;
using Halvorn::Zarvo::ZvFailedTileMark;
using Halvorn::Zarvo::ZvLastRunHint;
using Halvorn::Zarvo::ZvRunTrace;
using Halvorn::Zarvo::ZvScene_MainGame;
using Halvorn::Zarvo::ZvWindow_MainGame;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool IsOrange(Rgb c) { return c.r > 0.85 && c.g > 0.35 && c.g < 0.75 && c.b < 0.25; }

class RunHintScreenshotTest : public MainGameShotFixture {
protected:
  int Draw() {
    png = ScreenshotFile("main_game_hint.png");
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    if (!OpenLevel(1, 4)) return -2;
    ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
    ZvWindow_MainGame* window = ZvWindow_MainGame::Instance();
    if (!scene || !window) return -3;
    // Built by hand, so the blocks stand on the canvas where a pupil puts
    // them: the first corner turned left where the road turns right.
    PupilHand hand(*world);
    hand.DragIntoProgram("MoveForward");
    hand.DragIntoProgram("TurnLeft");
    hand.DragIntoProgram("MoveForward");
    SceneObject* body = PupilHand::DefaultBlock()->GetChild(0)->GetChild(1);
    hand.SetFirstInput(body->GetChild(0), "2");
    hand.SetFirstInput(body->GetChild(2), "3");
    if (PupilHand::ProgramUnderStart() != std::vector<std::string>{"MoveForward 2", "TurnLeft", "MoveForward 3"}) {
      return -4;
    }
    hand.PressPlay();
    for (int i = 0; i < 1800 && !window->Popup_Retry.Root->ActiveSelf(); ++i) world->StepFrames(1);
    if (!window->Popup_Retry.Root->ActiveSelf()) return -5;
    window->OnClickRetry_Hint();
    if (!window->Popup_Hint.Root->ActiveSelf()) return -6;
    const int status = app.Run(*world);
    const SceneObject* mark = ZvFailedTileMark::FindNamed(*scene->StageGameMap(), ZvLastRunHint::kMarkName);
    const Camera* camera = Camera::Main();
    if (mark && camera) markCone = camera->WorldToScreenPoint(mark->GetTransform()->Find("Pointer")->Position());
    // The trace's second block is the turn.
    const ZvRunTrace* trace = ZvRunTrace::Instance();
    if (const SceneObject* turn = trace ? trace->BlockObject(1) : nullptr) {
      if (turn->Name() == "TurnLeft") turnBlock = turn->GetComponent<RectTransform>()->WorldRect();
    }
    return status;
  }
  static bool OrangeNear(const Picture& picture, Vector2 at, int reach) {
    for (int dy = -reach; dy <= reach; dy += 2) {
      for (int dx = -reach; dx <= reach; dx += 2) {
        const Vector2 point{at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)};
        if (picture.Inside(point) && IsOrange(picture.At(point))) return true;
      }
    }
    return false;
  }

  std::string png;
  Vector3 markCone{-100, -100, 0};
  Rect turnBlock;
};

TEST_F(RunHintScreenshotTest, TheTurnIsOutlinedOrangeAndTheCornerIsMarkedOrange) {
  ASSERT_EQ(Draw(), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_TRUE(OrangeNear(picture, {markCone.x, markCone.y}, 6)) << "the mark at " << markCone.x << ", " << markCone.y
                                                                << "; see " << png;
  ASSERT_GT(turnBlock.width, 0) << "the turn block on the canvas";
  // The outline lies just outside the block's left edge.
  EXPECT_TRUE(OrangeNear(picture, {turnBlock.x - 2, turnBlock.Center().y}, 4)) << "the outline; see " << png;
}

} // namespace
