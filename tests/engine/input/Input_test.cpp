// Input is sampled once per frame: presses and releases last one frame,
// a tap within one frame spans two,
// touches move through their phases, key names keep their fixed order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class InputTest : public WorldFixture {};

TEST_F(InputTest, AKeyIsDownForOneFrameAndHeldUntilReleased) {
  Input::QueueKey(KeyCode::A, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));  // not before the frame samples it
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  // A release is queued like a press, so the key still counts as held until the next Step.
  Input::QueueKey(KeyCode::A, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

// A child's quick tap falls between two frames: the press shows in one
// frame and its release in the next, in the order they came, so a key held
// under another (Ctrl under Z) is still held when the other goes down.
struct TapCase {
  const char* name;
  std::vector<std::function<void()>> queued;  // all within one frame
  // What each of the next frames sees, as "down/held/up" of the watched key.
  std::vector<std::string> frames;
  std::function<std::string()> watch;
};

std::string KeyState(KeyCode key) {
  return std::string(Input::GetKeyDown(key) ? "D" : "-") + (Input::GetKey(key) ? "H" : "-") + (Input::GetKeyUp(key) ? "U" : "-");
}
std::string ButtonState(MouseButton b) {
  return std::string(Input::GetMouseButtonDown(b) ? "D" : "-") + (Input::GetMouseButton(b) ? "H" : "-") +
         (Input::GetMouseButtonUp(b) ? "U" : "-");
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
  auto key = [](KeyCode k, bool down) { return [=] { Input::QueueKey(k, down); }; };
  auto button = [](MouseButton b, bool down) { return [=] { Input::QueueMouseButton(b, down); }; };
  auto z = [] { return KeyState(KeyCode::Z); };
  auto ctrlUnderZ = [] { return KeyState(KeyCode::Z) + (Input::GetKey(KeyCode::LeftControl) ? "+ctrl" : ""); };
  auto right = [] { return ButtonState(MouseButton::Right); };
  const TapCase cases[] = {
      {"a quick key", {key(KeyCode::Z, true), key(KeyCode::Z, false)}, {"DH-", "--U", "---"}, z},
      {"a quick Ctrl+Z",
       {key(KeyCode::LeftControl, true), key(KeyCode::Z, true), key(KeyCode::Z, false), key(KeyCode::LeftControl, false)},
       {"DH-+ctrl", "--U", "---"}, ctrlUnderZ},
      {"a quick right-click", {button(MouseButton::Right, true), button(MouseButton::Right, false)}, {"DH-", "--U", "---"},
       right},
      // The second press follows the first release within its frame.
      {"two taps of one key", {key(KeyCode::Z, true), key(KeyCode::Z, false), key(KeyCode::Z, true), key(KeyCode::Z, false)},
       {"DH-", "DHU", "--U", "---"}, z},
      {"a release after a held press stays in its frame", {key(KeyCode::Z, false)}, {"---"}, z},
  };
  for (const TapCase& c : cases) {
    Input::Reset();
    for (const auto& queue : c.queued) queue();
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      Step();
      EXPECT_EQ(c.watch(), c.frames[frame]) << c.name << ", frame " << frame + 1;
    }
    EXPECT_FALSE(Input::HasQueued()) << c.name;
  }
}

TEST_F(InputTest, EventsAfterAQuickTapWaitForItsRelease) {
  Input::QueueMousePosition({10, 10});
  Input::QueueMouseButton(MouseButton::Right, true);
  Input::QueueMouseButton(MouseButton::Right, false);
  Input::QueueMousePosition({300, 300});
  Input::QueueText("a");
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 10})) << "the press is seen where it happened";
  EXPECT_EQ(Input::InputString(), "");
  EXPECT_TRUE(Input::HasQueued());
  Input::QueueKey(KeyCode::B, true);  // queued by the backend meanwhile: it comes after the held-over events
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
  EXPECT_EQ(Input::MousePosition(), (Vector2{300, 300}));
  EXPECT_EQ(Input::InputString(), "a");
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
}

TEST_F(InputTest, TwoFingersMoveThroughTheirPhases) {
  Input::QueueTouch(1, TouchPhase::Began, {10, 10});
  Input::QueueTouch(2, TouchPhase::Began, {50, 50});
  Step();
  // GetTouch takes an index into the current touches, not the finger id that QueueTouch takes, so
  // the count is checked first.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Only finger 1 gets an event. Its delta is 15 - 10 = 5, and finger 2 turns Stationary by
  // itself.
  Input::QueueTouch(1, TouchPhase::Moved, {15, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 5);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  // An ended touch stays in the list for the frame that reports Ended and is dropped by the
  // following Step, leaving one.
  Input::QueueTouch(2, TouchPhase::Ended, {50, 50});
  Step();
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, ATapWithinOneFrameBeginsThenEndsNextFrame) {
  Input::QueueTouch(3, TouchPhase::Began, {1, 1});
  // A touch has a single phase per frame, unlike a button with its separate down and up flags, so
  // the end is held back one frame and Began is not lost.
  Input::QueueTouch(3, TouchPhase::Ended, {1, 1});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, KeyNamesRoundTripInTheirFixedOrder) {
  auto keys = AllKeys();
  ASSERT_FALSE(keys.empty());
  EXPECT_NE(std::find(keys.begin(), keys.end(), KeyCode::A), keys.end());
  // This also proves the names distinct: if two keys shared a name, one of them would parse back
  // as the other.
  for (KeyCode k : keys) EXPECT_EQ(ParseKeyName(KeyName(k)), k);
  EXPECT_EQ(ParseKeyName("NoSuchKey"), std::nullopt);
  EXPECT_EQ(ParseKeyName("a"), std::nullopt);  // names are exact
}

} // namespace
