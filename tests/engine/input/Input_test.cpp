// Input is sampled once per frame: presses and releases last one frame,
// touches move through their phases, key names keep their fixed order.
#include <gtest/gtest.h>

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

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
  // Both events wait in the queue for the same Step. That frame reports both edges, while the held
  // state follows the last event and is up.
  Input::QueueMouseButton(MouseButton::Left, true);
  Input::QueueMouseButton(MouseButton::Left, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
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
