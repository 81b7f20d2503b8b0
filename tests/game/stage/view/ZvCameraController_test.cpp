// The stage camera driven through the engine's Input and the framework's
// input system, a frame step per pointer change: its zoom and pitch limits,
// the yaw per pixel, the half-screen ranges, drags that belong to the UI,
// and what ResetCamera restores.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/input/HInputSystem.h"
#include "game/stage/view/ZvCameraController.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

using Range = ZvCameraController::eTouchRange;

// Compares each component on its own with a tolerance of 0.001, wide enough for expected values
// written to four decimals, such as 4 * sin 15° as 1.0353.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Each pointer helper queues its input and then steps a frame, so a test reads the camera's state
// after the change has been through the input system and the controller. The expected numbers rest
// on the controller's default tuning: distance 4, a target at height 0.3 and pitch limits of 0 to
// 0.
class ZvCameraControllerTest : public FrameworkFixture {
protected:
  ZvCameraControllerTest() {
    // Screen and Input are static state shared between tests, so both go back to their defaults
    // before anything is created. Pixel positions in the tests count on the default screen size.
    Screen::Reset();
    Input::Reset();
    SceneObject::Create("Input")->AddComponent<HInputSystem>();
    stage = SceneObject::Create("Stage");
  }
  ~ZvCameraControllerTest() override { Input::Reset(); }

  // A camera made inactive, tuned by `tune`, then switched on as the scene
  // would: created, enabled, and stepped once so its first frame has run.
  template <class Tune>
  ZvCameraController* MakeCamera(Tune&& tune, Quaternion rotation = Quaternion::Identity()) {
    SceneObject* object = SceneObject::Create("Main Camera", stage);
    // Inactive while it is put together, so that the rotation and the values set by `tune` are in
    // place before SetActive(true) starts the controller. Tuned after activation, the first frame
    // would already have run with the defaults.
    object->SetActive(false);
    object->GetTransform()->SetRotation(rotation);
    object->AddComponent<Camera>();
    auto* controller = object->AddComponent<ZvCameraController>();
    tune(*controller);
    object->SetActive(true);
    Step();
    return controller;
  }
  ZvCameraController* MakeCamera() {
    return MakeCamera([](ZvCameraController&) {});
  }

  void Move(Vector2 position) {
    Input::QueueMousePosition(position);
    Step();
  }
  // Position and button go into the same frame, so a press far from the last pointer position
  // starts a new drag there. The jump itself must not turn the camera: a drag from 1400 to 1500
  // counts as 100 pixels wherever the pointer was before.
  void Press(Vector2 position) {
    Input::QueueMousePosition(position);
    Input::QueueMouseButton(MouseButton::Left, true);
    Step();
  }
  void Release() {
    Input::QueueMouseButton(MouseButton::Left, false);
    Step();
  }
  // Press, move and release take one frame each, so the whole distance arrives as a single pointer
  // change while the button is down.
  void Drag(Vector2 from, Vector2 to) {
    Press(from);
    Move(to);
    Release();
  }
  // One wheel event per frame, so a zoom limit is met step by step and not by one large amount.
  void Scroll(float amount, int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      Input::QueueScroll({0, amount});
      Step();
    }
  }
  // A panel of the block editor over the left half of the screen.
  void MakeEditorPanel() {
    // A pointer over UI is found by the event system through the canvas's raycaster, which needs a
    // graphic to hit; hence the Image on the panel.
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->Owner()->AddComponent<Canvas>();
    canvas->Owner()->AddComponent<CanvasScaler>();
    canvas->Owner()->AddComponent<GraphicRaycaster>();
    RectTransform* panel = RectTransform::Create("CodeBlockPanel_1", canvas->Owner());
    panel->SetAnchorMin({0, 0});
    // Anchors from 0 to 0.5 across and 0 to 1 up, with no size added, make the panel cover exactly
    // the left half of the canvas at whatever size it has.
    panel->SetAnchorMax({0.5f, 1});
    panel->SetSizeDelta({0, 0});
    panel->Owner()->AddComponent<Image>();
  }

  SceneObject* stage = nullptr;
};

struct ZoomCase {
  const char* name;
  float wheel;
  int steps;
  float distance;
};

class ZvCameraZoomTest : public ZvCameraControllerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZvCameraZoomTest, TheWheelMovesTheCameraWithinTheZoomLimits) {
  ZvCameraController* camera = MakeCamera();
  Scroll(GetParam().wheel, GetParam().steps);
  EXPECT_NEAR(camera->Setting.Distance, GetParam().distance, 1e-4f);
  // The camera starts unrotated and looks along +z, so it stands straight behind the target, at z
  // = -distance.
  ExpectNear(camera->GetTransform()->Position(), {0, 0.3f, -GetParam().distance});
}

INSTANTIATE_TEST_SUITE_P(Cases, ZvCameraZoomTest,
                         ::testing::Values(ZoomCase{"OneStepCloser", 1, 1, 3.8f},
                                           ZoomCase{"StopsAtTheNearLimit", 1, 30, 0.5f},
                                           ZoomCase{"StopsAtTheFarLimit", -1, 10, 5.0f},
                                           ZoomCase{"HalfStepsAway", -0.5f, 3, 4.3f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ZvCameraControllerTest, MakesItsTargetBesideTheCameraAndLooksAtIt) {
  ZvCameraController* camera = MakeCamera();
  ASSERT_TRUE(camera->SmoothTarget);
  EXPECT_EQ(camera->SmoothTarget->Owner()->Name(), "CameraTarget");
  // The target hangs under the camera's parent, not under the camera; as a child it would be
  // carried along by the very orbit it is the centre of.
  EXPECT_EQ(camera->SmoothTarget->Owner()->Parent(), stage);
  ExpectNear(camera->SmoothTarget->Position(), {0, 0.3f, 0});
  ExpectNear(camera->GetTransform()->Position(), {0, 0.3f, -4});
  ExpectNear(camera->GetTransform()->Forward(), {0, 0, 1});
}

TEST_F(ZvCameraControllerTest, DraggingAHundredPixelsRightAddsFifteenDegreesOfYaw) {
  ZvCameraController* camera = MakeCamera();
  Drag({500, 500}, {600, 500});
  EXPECT_NEAR(camera->YRotate(), 15.0f, 1e-4f);
  // Orbiting (0, 0, -4) by 15 degrees about the target at height 0.3.
  ExpectNear(camera->GetTransform()->Position(), {-1.0353f, 0.3f, -3.8637f});
  ExpectNear(camera->GetTransform()->Forward(), {0.2588f, 0, 0.9659f});
  Move({700, 500});  // released: moving on turns nothing
  EXPECT_NEAR(camera->YRotate(), 15.0f, 1e-4f);
}

// A pixel tilts by 0.3 degrees, and dragging down raises the pitch: -100 pixels give 30, and -400
// would give 120 but stop at 60. With a minimum of 40 above a maximum of 20 the result is 40, so
// the lower limit has the last word.
struct PitchCase {
  const char* name;
  float minX;
  float maxX;
  float dragY;  // pixels, up positive
  float pitch;
};

class ZvCameraPitchTest : public ZvCameraControllerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(ZvCameraPitchTest, DraggingUpOrDownTiltsWithinThePitchLimits) {
  const PitchCase& c = GetParam();
  ZvCameraController* camera = MakeCamera([&](ZvCameraController& cam) {
    cam.Setting.MinXRotate = c.minX;
    cam.Setting.MaxXRotate = c.maxX;
  });
  Drag({500, 500}, {500, 500 + c.dragY});
  EXPECT_NEAR(camera->XRotate(), c.pitch, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZvCameraPitchTest,
                         ::testing::Values(PitchCase{"DefaultsKeepItLevel", 0, 0, -100, 0},
                                           PitchCase{"DownwardDragLooksDown", 0, 60, -100, 30},
                                           PitchCase{"StopsAtTheTopLimit", 0, 60, -400, 60},
                                           PitchCase{"StopsAtTheBottomLimit", 10, 60, 100, 10},
                                           PitchCase{"AMinimumAboveTheMaximumWins", 40, 20, -100, 40}),
                         [](const auto& test) { return std::string(test.param.name); });

// Euler angles may read back as 350 for a tilt of -10. Clamped as 350 to the range -30 to 60 it
// would jump to 60, so the angle has to be brought to its signed form before the limits apply.
TEST_F(ZvCameraControllerTest, ACameraTiltedUpReadsANegativePitchAndKeepsIt) {
  ZvCameraController* camera = MakeCamera(
      [](ZvCameraController& cam) {
        cam.Setting.MinXRotate = -30;
        cam.Setting.MaxXRotate = 60;
      },
      Quaternion::Euler(350, 0, 0));
  EXPECT_NEAR(camera->XRotate(), -10.0f, 1e-3f);
  ExpectNear(camera->GetTransform()->Forward(), Quaternion::Euler(-10, 0, 0) * Vector3::Forward());
}

struct RangeCase {
  const char* name;
  Range range;
  float x;
  bool turns;
};

class ZvCameraRangeTest : public ZvCameraControllerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ZvCameraRangeTest, OnlyTheAllowedHalfOfTheScreenTurnsAndZooms) {
  const RangeCase& c = GetParam();
  ZvCameraController* camera = MakeCamera([&](ZvCameraController& cam) { cam.TouchRange = c.range; });
  // Both ends of the drag lie in the same half of the screen, and the pointer rests at x + 100
  // afterwards, so the wheel step is judged in that half too.
  Drag({c.x, 500}, {c.x + 100, 500});
  Scroll(1);
  EXPECT_NEAR(camera->YRotate(), c.turns ? 15.0f : 0.0f, 1e-4f);
  EXPECT_NEAR(camera->Setting.Distance, c.turns ? 3.8f : 4.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZvCameraRangeTest,
                         ::testing::Values(RangeCase{"LeftOnTheLeft", Range::Left, 300, true},
                                           RangeCase{"LeftOnTheRight", Range::Left, 1500, false},
                                           RangeCase{"RightOnTheRight", Range::Right, 1500, true},
                                           RangeCase{"RightOnTheLeft", Range::Right, 300, false},
                                           RangeCase{"AllAnywhere", Range::All, 1500, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the press landed decides who owns the drag until release; testing only the current
// position would let the last 100 pixels, already off the panel, turn the camera by 15 degrees.
TEST_F(ZvCameraControllerTest, ADragThatBeginsOverTheEditorNeverTurnsTheCamera) {
  MakeEditorPanel();
  ZvCameraController* camera = MakeCamera();
  Press({400, 500});    // on the panel
  Move({900, 500});     // still over the panel
  Move({1400, 500});    // off it, button still held
  Move({1500, 500});
  Release();
  EXPECT_NEAR(camera->YRotate(), 0.0f, 1e-4f);
  Drag({1400, 500}, {1500, 500});  // a drag of its own off the panel turns it
  EXPECT_NEAR(camera->YRotate(), 15.0f, 1e-4f);
}

TEST_F(ZvCameraControllerTest, TheWheelOverTheEditorDoesNotZoom) {
  MakeEditorPanel();
  ZvCameraController* camera = MakeCamera();
  // The wheel event carries no position, so the pointer has to be on the panel before scrolling.
  Move({400, 500});
  Scroll(1);
  EXPECT_NEAR(camera->Setting.Distance, 4.0f, 1e-4f);
}

TEST_F(ZvCameraControllerTest, ResetCameraRestoresTheViewAtTheGivenDistance) {
  ZvCameraController* camera = MakeCamera([](ZvCameraController& cam) { cam.Setting.MaxXRotate = 60; });
  // Leaves yaw at 15, pitch at 30 and, after the three wheel steps, distance at 3.4, so each value
  // has something to be restored from. The raised pitch limit is what lets the tilt happen.
  Drag({500, 500}, {600, 400});
  Scroll(1, 3);
  // Zero and negative distances both mean the starting distance of 4; a positive one is taken as
  // given. No frame is stepped after the call, so ResetCamera has to move the transform itself.
  for (float distance : {0.0f, -1.0f}) {
    camera->ResetCamera(distance);
    EXPECT_NEAR(camera->Setting.Distance, 4.0f, 1e-4f);
    EXPECT_NEAR(camera->XRotate(), 0.0f, 1e-4f);
    EXPECT_NEAR(camera->YRotate(), 0.0f, 1e-4f);
    ExpectNear(camera->GetTransform()->Position(), {0, 0.3f, -4});
  }
  camera->ResetCamera(2.0f);
  EXPECT_NEAR(camera->Setting.Distance, 2.0f, 1e-4f);
  ExpectNear(camera->GetTransform()->Position(), {0, 0.3f, -2});
}

// Each touch phase gets its own frame. The 40 pixels turn the camera by 40 * 0.15 = 6 degrees, the
// mouse's rate, and ending at the same point adds nothing.
TEST_F(ZvCameraControllerTest, ATouchDragTurnsTheCameraLikeTheMouse) {
  ZvCameraController* camera = MakeCamera();
  Input::QueueTouch(0, TouchPhase::Began, {500, 500});
  Step();
  Input::QueueTouch(0, TouchPhase::Moved, {540, 500});
  Step();
  Input::QueueTouch(0, TouchPhase::Ended, {540, 500});
  Step();
  EXPECT_NEAR(camera->YRotate(), 6.0f, 1e-4f);
}

} // namespace
