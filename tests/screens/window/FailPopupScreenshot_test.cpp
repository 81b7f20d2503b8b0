// The retry popup drawn in a real offscreen window over the main game at
// level 1-1 after a move that stops short of the goal: its red line says
// why, and the red mark stands on the tile where the dinosaur stopped. The
// PNG is kept in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/window/HWindow_base.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvStageGameMap.h"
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
using Halvorn::Zarvo::ZvFailedTileMark;
using Halvorn::Zarvo::ZvMainGameRun;
using Halvorn::Zarvo::ZvNetDataCenter;
using Halvorn::Zarvo::ZvScene_MainGame;
using Halvorn::Zarvo::ZvWindow_MainGame;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Three tiles of 1-1's six: the run ends on 4,3.
constexpr const char* kShortProgram =
    "<Block><blockName>WhenPlayClicked</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false"
    "</isVariable><varName /><sections><Section><childBlocks><Block><blockName>MoveForward</blockName>"
    "<position>(0.00, 0.00, 0.00)</position><isVariable>false</isVariable><varName /><sections><Section>"
    "<childBlocks></childBlocks><inputs><Input><isOperation>false</isOperation><value>3</value></Input>"
    "</inputs></Section></sections></Block></childBlocks><inputs></inputs></Section></sections></Block>\n#\n";

bool IsRed(Rgb c) { return c.r > c.g + 0.2 && c.r > c.b + 0.2; }

class FailPopupScreenshotTest : public MainGameShotFixture {
protected:

  // 1-1 played with the short program until the retry popup shows, then
  // drawn for a few frames.
  int Draw() {
    png = ScreenshotFile("main_game_fail_popup.png");
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    ZvNetDataCenter::SetStage(1);
    ZvNetDataCenter::SetGameLevel(1);
    SceneObject* made = Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame");
    if (!made) return -2;
    made->SetActive(true);
    world->StepFrames(10);
    ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
    ZvWindow_MainGame* window = ZvWindow_MainGame::Instance();
    if (!scene || !window) return -3;
    NetworkManager::isGuestLogin = true;
    window->OnClick_SkipStory();
    if (!ZvMainGameRun::LoadProgram(*scene, data.Write("short.Pyx", kShortProgram)).ok) return -4;
    world->StepFrames(1);
    ZvMainGameRun::PressPlay(*scene);
    for (int i = 0; i < 900 && !window->Popup_Retry.Root->ActiveSelf(); ++i) world->StepFrames(1);
    if (!window->Popup_Retry.Root->ActiveSelf()) return -5;
    const int status = app.Run(*world);
    reason = window->Popup_Retry.Reason->Owner()->GetComponent<RectTransform>()->WorldRect();
    if (const SceneObject* mark = ZvFailedTileMark::Find(*scene->StageGameMap())) {
      if (const Camera* camera = Camera::Main()) {
        // The disc's near rim, in front of the dinosaur standing on it.
        markDisc = camera->WorldToScreenPoint(mark->GetTransform()->Position() + Vector3{0, 0.03f, -0.34f});
        const Vector3 cone = mark->GetTransform()->Find("Pointer")->Position();
        markCone = camera->WorldToScreenPoint(cone);
      }
    }
    return status;
  }
  // Whether a red pixel lies within a few pixels of `at`.
  static bool RedNear(const Picture& picture, Vector3 at) {
    for (int dy = -6; dy <= 6; dy += 2) {
      for (int dx = -6; dx <= 6; dx += 2) {
        const Vector2 point{at.x + static_cast<float>(dx), at.y + static_cast<float>(dy)};
        if (picture.Inside(point) && IsRed(picture.At(point))) return true;
      }
    }
    return false;
  }

  std::string png;
  Rect reason;
  Vector3 markDisc{-100, -100, 0};
  Vector3 markCone{-100, -100, 0};
};

TEST_F(FailPopupScreenshotTest, TheReasonIsARedLineAndTheTileWhereTheRunEndedIsMarkedRed) {
  ASSERT_EQ(Draw(), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  bool redInk = false;
  for (float x = reason.x; x < reason.XMax() && !redInk; x += 1) redInk = IsRed(picture.At({x, reason.Center().y}));
  EXPECT_TRUE(redInk) << "the reason's line; see " << png;
  EXPECT_TRUE(RedNear(picture, markDisc)) << "the disc at " << markDisc.x << ", " << markDisc.y << "; see " << png;
  EXPECT_TRUE(RedNear(picture, markCone)) << "the pointer at " << markCone.x << ", " << markCone.y << "; see " << png;
}

} // namespace
