// One-step movement towards a target, the arrival test, turning and the
// angle from the forward direction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/object/HObject.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

constexpr float kTolerance = 1e-4f;

class HObjectMovementTest : public FrameworkFixture {
protected:
  HObject* Unit(Vector3 at = Vector3::Zero()) {
    auto* unit = SceneObject::Create("unit")->AddComponent<HObject>();
    unit->SetLocalPosition(at);
    return unit;
  }
};

// The outcome of a single call: arrives is the return value, endsAt the local position afterwards.
struct MoveCase {
  const char* name;
  Vector3 from;
  Vector3 target;
  float movement;
  bool arrives;
  Vector3 endsAt;
};

TEST_F(HObjectMovementTest, OneStepOfMoveTowards) {
  // Arrival means being within the check distance or stepping past the target. A step of 3 towards
  // a target 1 away is cut back to the target and returns true. A step of exactly 1 also ends
  // there but returns false, so a caller sees the arrival on its next call.
  const MoveCase cases[] = {
      {"a step short of the target", {0, 0, 0}, {0, 0, 4}, 1.0f, false, {0, 0, 1}},
      {"a step past the target lands on it", {0, 0, 0}, {0, 0, 1}, 3.0f, true, {0, 0, 1}},
      {"a step exactly onto the target is not past it", {0, 0, 0}, {0, 0, 1}, 1.0f, false, {0, 0, 1}},
      {"within the check distance it snaps at once", {0, 0, 0}, {0.05f, 0, 0}, 0.001f, true, {0.05f, 0, 0}},
      {"towards its own position it has arrived", {2, 0, 2}, {2, 0, 2}, 1.0f, true, {2, 0, 2}},
      {"no movement is no overshoot", {0, 0, 0}, {3, 0, 0}, 0.0f, false, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    HObject* unit = Unit(c.from);
    EXPECT_EQ(unit->MoveTowards(c.target, c.movement), c.arrives) << c.name;
    EXPECT_EQ(unit->LocalPosition(), c.endsAt) << c.name;
  }
}

TEST_F(HObjectMovementTest, MovingWithLookAtFacesTheWay) {
  HObject* unit = Unit();
  EXPECT_FALSE(unit->MoveTowards({4, 0, 0}, 1.0f, true));
  EXPECT_NEAR(unit->LocalRotationY(), 90.0f, kTolerance);
  // Arriving does not turn.
  unit->SetLocalRotationY(0);
  // The first step left the unit at (1, 0, 0), so this target is 0.01 away and within the check
  // distance.
  EXPECT_TRUE(unit->MoveTowards({1, 0, 0.01f}, 1.0f, true));
  EXPECT_NEAR(unit->LocalRotationY(), 0.0f, kTolerance);
}

TEST_F(HObjectMovementTest, TheHorizontalVariantIgnoresHeightForArrival) {
  HObject* unit = Unit({0, 5, 0});
  // Only the 0.05 across counts, so it arrives, and the snap then takes the target's height as
  // well. MoveTowards below sees a distance of about 5 and merely moves 0.001.
  EXPECT_TRUE(unit->MoveTowardsXZ({0.05f, 0, 0}, 0.001f));
  EXPECT_EQ(unit->LocalPosition(), (Vector3{0.05f, 0, 0}));
  HObject* other = Unit({0, 5, 0});
  EXPECT_FALSE(other->MoveTowards({0.05f, 0, 0}, 0.001f));
}

// cur is the position before the step and next the one after it.
struct ArrivalCase {
  const char* name;
  Vector3 cur, dest, next;
  bool arrived;
};

TEST_F(HObjectMovementTest, ArrivalIsClosenessOrOvershoot) {
  // Past means beyond the line through the destination at right angles to the way. With the
  // destination at x = 2, next at x = 2.5 is past it however far sideways, x = 1.5 is not, and x =
  // 2 itself does not count.
  const ArrivalCase cases[] = {
      {"close", {0, 0, 0}, {0.09f, 0, 0}, {0, 0, 0}, true},
      {"far and short of it", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, false},
      {"far and past it", {0, 0, 0}, {2, 0, 0}, {3, 0, 0}, true},
      {"next on the destination", {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, false},
      {"sideways past it", {0, 0, 0}, {2, 0, 0}, {2.5f, 0, 3}, true},
      {"sideways not past it", {0, 0, 0}, {2, 0, 0}, {1.5f, 0, 3}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HObject::IsArriveDestination(c.cur, c.dest, c.next), c.arrived) << c.name;
  }
  EXPECT_TRUE(HObject::IsArriveDestination({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, 2.5f)) << "a wider check distance";
  EXPECT_TRUE(HObject::IsArriveDestinationXZ({0, 9, 0}, {0.05f, 0, 0}, {0, 0, 0})) << "height does not count";
}

TEST_F(HObjectMovementTest, LookAtTurnsToAPointButNotToItsOwnPosition) {
  HObject* unit = Unit({1, 0, 1});
  unit->SetRotationY(30);
  Quaternion before = unit->Rotation();
  // A point at the unit's own position gives no direction, so the rotation must stay as it was.
  // The overload taking an object keeps the same rule.
  unit->LookAt(Vector3{1, 0, 1});
  EXPECT_EQ(unit->Rotation(), before);
  HObject* target = Unit({1, 0, 1});
  unit->LookAt(target);
  EXPECT_EQ(unit->Rotation(), before);
  unit->LookAt(Vector3{1, 0, -5});
  EXPECT_NEAR(unit->RotationY(), 180.0f, kTolerance);
}

TEST_F(HObjectMovementTest, InterpolatedLookAtTurnsByFrameTimeTimesSpeed) {
  HObject* unit = Unit();
  // Sets the frame time that the turn uses: 0.25 * 2 = 0.5 of the 90 degrees.
  world->Step(0.25f);
  unit->LookAt(Vector3{10, 0, 0}, true, 2.0f);  // half of the way from +z to +x
  EXPECT_NEAR(unit->RotationY(), 45.0f, 0.01f);
}

TEST_F(HObjectMovementTest, RotateTowardsIgnoresHeightAndNearTargets) {
  HObject* unit = Unit();
  // About 0.07 away on the ground, which is too near to turn to.
  unit->RotateTowards({0.05f, 0, 0.05f}, 1.0f);
  EXPECT_NEAR(unit->RotationY(), 0.0f, kTolerance);
  unit->RotateTowards({0, 50, -3}, 1.0f);
  EXPECT_NEAR(unit->RotationY(), 180.0f, kTolerance);
  // Half of the way from 180 back to 90.
  unit->RotateTowards({3, 0, 0}, 0.5f);
  EXPECT_NEAR(unit->RotationY(), 135.0f, 0.01f);
}

TEST_F(HObjectMovementTest, AngleFromForwardIsSignedToTheRight) {
  HObject* unit = Unit();
  unit->SetRotationY(90);  // facing +x
  EXPECT_NEAR(unit->GetAngleFromForward({1, 0, 0}), 0.0f, kTolerance);
  EXPECT_NEAR(unit->GetAngleFromForward({0, 0, -1}), 90.0f, kTolerance);
  EXPECT_NEAR(unit->GetAngleFromForward({0, 0, 1}), -90.0f, kTolerance);
  // Straight behind may come out as 180 or -180, so only the size is checked.
  EXPECT_NEAR(std::abs(unit->GetAngleFromForward({-1, 0, 0})), 180.0f, kTolerance);
}

TEST_F(HObjectMovementTest, LookRotationSetsTheRotationAsGiven) {
  HObject* unit = Unit();
  // The full 200 degrees are there after one call, even with the second argument true.
  unit->LookRotation(Quaternion::Euler(0, 200, 0), true);
  EXPECT_NEAR(unit->RotationY(), 200.0f, kTolerance);
}

} // namespace
