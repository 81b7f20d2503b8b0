// The input system driven through the engine's Input, one frame step per
// pointer change, as the desktop drives it: which touch events fire, in
// which order, and what the pointer's movement reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/event/HEventHandler.h"
#include "framework/event/HEvents.h"
#include "framework/input/HInputSystem.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

using Events = std::vector<std::string>;

// What the primary button does in a frame.
enum class Button { Held, Down, Up, Click };

// One step of a scripted pointer path. Held queues no button change, so the button stays as
// earlier frames left it: after a Down the frame can drag, and with no press before it the frame
// is a plain hover.
struct Frame {
  Vector2 position;
  Button button;
};

class HInputSystemTest : public FrameworkFixture {
protected:
  // Screen and Input hold static state, so both are reset before the component exists and no
  // position or button carries over from an earlier test. The handlers are also registered ahead
  // of the component, so its first event is recorded too.
  HInputSystemTest() {
    Screen::Reset();
    Input::Reset();
    for (const char* name : {HEvents::OnTouchDown, HEvents::OnTouchDrag, HEvents::OnTouchUp, HEvents::OnTouchClick}) {
      const std::string event = name;
      // The lambda copies the event name because the loop's string is gone after each pass, while
      // the callback runs much later, during a step.
      HEventHandler::RegisterEvent(name, HEventCallback::Of<>([this, event] { fired.push_back(event); }));
    }
    input = SceneObject::Create("Input")->AddComponent<HInputSystem>();
  }
  // A case may end with unread input or a changed pointer, so the static Input is cleared again
  // for tests that don't use this fixture.
  ~HInputSystemTest() override { Input::Reset(); }

  // Queues the position first and the button changes after it, then runs one step, so the press is
  // seen at the new position. Click passes both conditions and queues press and release in the
  // same frame, in that order; Down and Up pass one each, Held neither.
  void Play(const Frame& frame) {
    Input::QueueMousePosition(frame.position);
    if (frame.button == Button::Down || frame.button == Button::Click) {
      Input::QueueMouseButton(MouseButton::Left, true);
    }
    if (frame.button == Button::Up || frame.button == Button::Click) {
      Input::QueueMouseButton(MouseButton::Left, false);
    }
    Step();
  }

  HInputSystem* input = nullptr;
  Events fired;
};

// The name becomes the suffix of the generated test's name, so it must be unique in the list and
// made of letters, digits and underscores, as GoogleTest demands.
struct TouchCase {
  const char* name;
  std::vector<Frame> frames;
  Events expected;
};

// Adds only the parameter interface, as the fixture already brings the GoogleTest base class;
// TestWithParam would bring in a second one.
class HInputSystemOrderTest : public HInputSystemTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(HInputSystemOrderTest, FiresTheTouchEventsInOrder) {
  for (const Frame& frame : GetParam().frames) Play(frame);
  Step();  // a click within one frame has its release in the next
  EXPECT_EQ(fired, GetParam().expected);
}

// The recorded names come from HEvents, while the expectations use these literals, so the cases
// also pin the text of the event names.
const char* const kDown = "OnTouchDown";
const char* const kDrag = "OnTouchDrag";
const char* const kUp = "OnTouchUp";
const char* const kClick = "OnTouchClick";

// A drag fires for each held frame that moved since the last one, and a click needs the release
// exactly where the press was. Going from 100 to 101 and back gives two drags and still a click,
// while a release at 100.001 gives none. Off screen nothing fires: a release at x = -5 is lost,
// and a press at x = 1921 is ignored, though its release at (500, 500) still fires an up without a
// down or click.
INSTANTIATE_TEST_SUITE_P(
    Cases, HInputSystemOrderTest,
    ::testing::Values(
        TouchCase{"PressAndReleaseInPlace",
                  {{{100, 100}, Button::Down}, {{100, 100}, Button::Held}, {{100, 100}, Button::Up}},
                  {kDown, kUp, kClick}},
        TouchCase{"OnePixelAwayAndBack",
                  {{{100, 100}, Button::Down},
                   {{101, 100}, Button::Held},
                   {{100, 100}, Button::Held},
                   {{100, 100}, Button::Up}},
                  {kDown, kDrag, kDrag, kUp, kClick}},
        TouchCase{"ReleasedElsewhere",
                  {{{100, 100}, Button::Down}, {{150, 120}, Button::Held}, {{150, 120}, Button::Up}},
                  {kDown, kDrag, kUp}},
        // The release frame's own move is no drag: the button is up by then.
        TouchCase{"MovedInTheReleaseFrame",
                  {{{100, 100}, Button::Down}, {{100.001f, 100}, Button::Up}},
                  {kDown, kUp}},
        TouchCase{"PressAndReleaseInOneFrame", {{{300, 200}, Button::Click}}, {kDown, kUp, kClick}},
        TouchCase{"HoverWithoutPressing", {{{100, 100}, Button::Held}, {{400, 300}, Button::Held}}, {}},
        TouchCase{"LeavesTheScreenHeldAndReleasesOutside",
                  {{{100, 100}, Button::Down}, {{-5, 100}, Button::Held}, {{-5, 100}, Button::Up}},
                  {kDown}},
        // Off screen the last position is not updated, so coming back counts
        // the whole way from where the pointer left.
        TouchCase{"ComesBackWhileHeld",
                  {{{100, 100}, Button::Down},
                   {{100, 2000}, Button::Held},
                   {{130, 100}, Button::Held},
                   {{130, 100}, Button::Up}},
                  {kDown, kDrag, kUp}},
        TouchCase{"TheScreensEdgesAreOnIt",
                  {{{1920, 1080}, Button::Down}, {{1920, 1080}, Button::Up}, {{0, 0}, Button::Click}},
                  {kDown, kUp, kClick, kDown, kUp, kClick}},
        TouchCase{"PressedOffScreen", {{{1921, 500}, Button::Down}, {{500, 500}, Button::Up}}, {kUp}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HInputSystemTest, MovementIsSinceTheLastFrameAndZeroOffScreen) {
  Play({{100, 100}, Button::Down});
  // The frame of the press expects no movement, so reaching (100, 100) doesn't read as a jump.
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3::Zero());
  EXPECT_EQ(input->MouseDownPosition(), Vector3(100, 100, 0));
  // Movement is new minus last: 110 - 100 = 10 and 95 - 100 = -5.
  Play({{110, 95}, Button::Held});
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3(10, -5, 0));
  EXPECT_TRUE(HInputSystem::IsMouseMoved());
  // The pointer rests here, and although it's still (10, -5) from the press, it counts as not
  // moved: the comparison is with the last frame, not with the press.
  Play({{110, 95}, Button::Held});
  EXPECT_FALSE(HInputSystem::IsMouseMoved());
  // Off screen, the position still follows the pointer, but the movement reads zero instead of
  // -150 in x. The previous position stays at the last on-screen point, and the press position is
  // kept.
  Play({{-40, 95}, Button::Held});
  EXPECT_EQ(HInputSystem::MousePosition(), Vector3(-40, 95, 0));
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3::Zero());
  EXPECT_EQ(input->PrevMouseDownPosition(), Vector3(110, 95, 0));
  EXPECT_EQ(input->MouseDownPosition(), Vector3(100, 100, 0));
}

TEST_F(HInputSystemTest, TheFirstTouchIsThePointerAndStaysWhereItWasLifted) {
  Input::QueueTouch(0, TouchPhase::Began, {300, 300});
  Step();
  Input::QueueTouch(0, TouchPhase::Moved, {310, 300});
  // Both fingers report in the same frame; if the second one steered, the movement would be
  // hundreds of pixels instead of (10, 0).
  Input::QueueTouch(1, TouchPhase::Began, {900, 900});  // a second finger does not steer
  Step();
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3(10, 0, 0));
  Input::QueueTouch(0, TouchPhase::Ended, {310, 300});
  Input::QueueTouch(1, TouchPhase::Ended, {900, 900});
  Step();
  // Pressed at x = 300 and lifted at x = 310, so there is an up but no click.
  EXPECT_EQ(fired, (Events{kDown, kDrag, kUp}));
  Step();  // no finger left; the mouse never moved
  EXPECT_EQ(HInputSystem::MousePosition(), Vector3(310, 300, 0));
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3::Zero());
  Play({{50, 60}, Button::Held});  // the mouse takes over once it moves
  EXPECT_EQ(HInputSystem::MousePosition(), Vector3(50, 60, 0));
}

TEST_F(HInputSystemTest, TheWheelReadsOnlyWhileTheInputSystemIsActive) {
  Input::QueueScroll({0, 2});
  Step();
  EXPECT_TRUE(HInputSystem::IsActive());
  EXPECT_EQ(HInputSystem::MouseScroll(), 2.0f);
  input->SetEnabled(false);
  // New scroll is queued so that the zero below comes from the disabled component and not from an
  // idle wheel.
  Input::QueueScroll({0, 3});
  Step();
  EXPECT_FALSE(HInputSystem::IsActive());
  EXPECT_EQ(HInputSystem::MouseScroll(), 0.0f);
}

TEST_F(HInputSystemTest, AnInactiveInputSystemKeepsItsVectorsAndFiresNothing) {
  Play({{100, 100}, Button::Down});
  // Deactivates the whole object while the button is down. The next two frames would otherwise
  // give a drag and an up; instead the position stays at the press and only the down is recorded.
  input->Owner()->SetActive(false);
  Play({{200, 150}, Button::Held});
  Play({{200, 150}, Button::Up});
  EXPECT_EQ(HInputSystem::MousePosition(), Vector3(100, 100, 0));
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3::Zero());
  EXPECT_EQ(fired, Events{kDown});
}

TEST_F(HInputSystemTest, ThePointerIsOverUiWhereAUiRayCastHitsSomething) {
  EXPECT_FALSE(HInputSystem::IsPointerOverUIObject({960, 540, 0}));  // no event system yet
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  RectTransform* canvas = RectTransform::Create("Canvas");
  canvas->Owner()->AddComponent<Canvas>();
  canvas->Owner()->AddComponent<CanvasScaler>();
  canvas->Owner()->AddComponent<GraphicRaycaster>();
  RectTransform* panel = RectTransform::Create("Panel", canvas->Owner());
  // The panel lies around the screen's centre, (960, 540), so (100, 100) is well outside its 200
  // by 200 area.
  panel->SetSizeDelta({200, 200});
  panel->Owner()->AddComponent<Image>();
  EXPECT_TRUE(HInputSystem::IsPointerOverUIObject({960, 540, 0}));
  EXPECT_FALSE(HInputSystem::IsPointerOverUIObject({100, 100, 0}));
  // IsPointerOverUI takes no position and reads the current pointer, so a frame has to run first.
  // The point is 60 above the centre, inside the panel's half height of 100.
  Play({{960, 600}, Button::Held});
  EXPECT_TRUE(HInputSystem::IsPointerOverUI());
}

// A plain TEST, because the fixture's constructor would create an instance. The static reads must
// cope with a null Instance().
TEST(HInputSystemWithoutInstance, ReadsZeroAndFalse) {
  EXPECT_EQ(HInputSystem::Instance(), nullptr);
  EXPECT_EQ(HInputSystem::MousePosition(), Vector3::Zero());
  EXPECT_EQ(HInputSystem::MouseMovement(), Vector3::Zero());
  EXPECT_FALSE(HInputSystem::IsActive());
  EXPECT_EQ(HInputSystem::MouseScroll(), 0.0f);
}

} // namespace
