/*
 * Checks the Vector3 operations at their edges: near-zero lengths, overshooting steps,
 * unnormalised normals and opposite directions. The cross products fix the left-handed axes on
 * which the meaning of a positive turn rests.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

constexpr float kHalfSqrt2 = 0.70710678f;

TEST(Vector3Normalized, TinyVectorsBecomeZero) {
  struct Case {
    Vector3 v, expected;
  };
  // The limit applies to the length, not to the sum of the components: {-5e-6, 5e-6, 5e-6} adds up
  // to 1.5e-5 in absolute values but is about 8.7e-6 long, so it becomes zero.
  const Case cases[] = {
      {{3, 0, 4}, {0.6f, 0, 0.8f}},
      {{0, 1.1e-5f, 0}, {0, 1, 0}},  // just above the threshold still has a direction
      {{0.9e-5f, 0, 0}, {0, 0, 0}},
      {{-5e-6f, 5e-6f, 5e-6f}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(ApproxEqual(c.v.Normalized(), c.expected)) << c.v << " -> " << c.v.Normalized();
  }
}

TEST(Vector3Cross, IsLeftHandedRightUpForward) {
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3Angle, DegreesBetweenDirections) {
  struct Case {
    Vector3 a, b;
    float degrees;
  };
  // The last pair is shorter than the limit of Normalized, so Angle cannot get its directions from
  // there without losing the 90 degrees.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},
      {{1, 0, 0}, {-2, 0, 0}, 180},
      {{1, 0, 1}, {0, 0, 5}, 45},
      {{1, 0, 0}, {0, 0, 0}, 0},
      // Short steps near a destination still have an angle: arrival checks
      // compare the remaining way before and after a step this small.
      {{1e-6f, 0, 0}, {0, 1e-6f, 0}, 90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f) << c.a << " to " << c.b;
  }
}

TEST(Vector3MoveTowards, LandsExactlyInsteadOfOvershooting) {
  Vector3 target{1, 0, 3};
  // Three units are left and the step is 5, so the target itself is returned, and callers may test
  // arrival with ==.
  EXPECT_EQ(Vector3::MoveTowards({1, 0, 0}, target, 5.0f), target);
  EXPECT_TRUE(ApproxEqual(Vector3::MoveTowards({1, 0, 0}, target, 1.0f), {1, 0, 1}));
  // No distance is left here, so there is no direction to divide out.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 0.0f), target);
}

TEST(Vector3Project, OntoNormalAndPlane) {
  // The normal need not have unit length: the dot is 10, divided by the squared length 25 gives
  // 0.4, and 0.4 * 5 = 2.
  EXPECT_TRUE(ApproxEqual(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0}));
  EXPECT_TRUE(ApproxEqual(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::Up()), {1, 0, 3}));
  EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::Zero()), Vector3::Zero());
}

TEST(Vector3Slerp, TurnsDirectionAndBlendsLength) {
  EXPECT_TRUE(ApproxEqual(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 0.5f),
                          {kHalfSqrt2, 0, kHalfSqrt2}));
  // Lengths 2 and 4 meet at 3 halfway round.
  EXPECT_TRUE(ApproxEqual(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), {3 * kHalfSqrt2, 0, 3 * kHalfSqrt2}));
  // The fraction is clamped to 1, so the end vector is returned exactly.
  EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 3.0f), Vector3::Right());
}

TEST(Vector3Slerp, OppositeDirectionsTurnInTheFloor) {
  // Opposite vectors span no plane, so one has to be chosen, and it must keep y at 0. The length
  // check rules out a straight blend, which would pass through zero halfway.
  Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
  EXPECT_NEAR(half.y, 0.0f, 1e-5f) << half;
  EXPECT_NEAR(half.Magnitude(), 1.0f, 1e-5f) << half;
}

}  // namespace
}  // namespace Corvel
