/*
 * Fixes the rotation conventions that code using Quaternion depends on: a left-handed space with
 * +z forward, and Euler angles in degrees applied as roll, then pitch, then yaw. Most checks turn
 * a direction or compare rotations instead of reading components, because q and -q are the same
 * rotation. Where the sign does matter, as when a turn must end equal to its target, the tests use
 * == instead of ApproxEqual. Read-back angles, interpolation and the degenerate directions are
 * covered as well.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

constexpr float kHalfSqrt2 = 0.70710678f;

// Flipping all four signs gives the same rotation in its other notation, which the angle and
// equality tests need.
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// One set of angles with the direction it must face and the angles it must read back as.
struct RotationCase {
  const char* name;
  Vector3 euler;
  Vector3 forward;
  // Differs from euler when the input is out of range or has a second notation: yaw -90 reads 270,
  // and pitch 120 reads 60 with yaw and roll of 180.
  Vector3 readBack;
};

// Straight up or down, yaw and roll turn about the same line, so read-back puts everything into
// yaw and sets roll to 0: 30 - 20 = 10 looking down, 30 + 20 = 50 looking up.
const RotationCase kRotationCases[] = {
    {"no rotation", {0, 0, 0}, {0, 0, 1}, {0, 0, 0}},
    {"yaw 90 faces +x", {0, 90, 0}, {1, 0, 0}, {0, 90, 0}},
    {"yaw -90 faces -x and reads 270", {0, -90, 0}, {-1, 0, 0}, {0, 270, 0}},
    {"yaw 180 faces -z", {0, 180, 0}, {0, 0, -1}, {0, 180, 0}},
    {"yaw 450 wraps to 90", {0, 450, 0}, {1, 0, 0}, {0, 90, 0}},
    {"yaw 360 reads 0, never 360", {0, 360, 0}, {0, 0, 1}, {0, 0, 0}},
    {"pitch 30 looks down", {30, 0, 0}, {0, -0.5f, 0.8660254f}, {30, 0, 0}},
    {"pitch -30 looks up and reads 330", {-30, 0, 0}, {0, 0.5f, 0.8660254f}, {330, 0, 0}},
    {"roll leaves forward alone", {0, 0, 45}, {0, 0, 1}, {0, 0, 45}},
    {"pitch is applied before yaw", {30, 90, 0}, {0.8660254f, -0.5f, 0}, {30, 90, 0}},
    {"all three", {10, 20, 30}, {0.3368241f, -0.1736482f, 0.9254166f}, {10, 20, 30}},
    {"pitch past straight down reads turned round", {120, 0, 0}, {0, -0.8660254f, -0.5f}, {60, 180, 180}},
    {"straight down reads yaw minus roll", {90, 30, 20}, {0, -1, 0}, {90, 10, 0}},
    {"straight up reads yaw plus roll", {-90, 30, 20}, {0, 1, 0}, {270, 50, 0}},
};

TEST(QuaternionEuler, ForwardAndReadBackOfEachCase) {
  for (const RotationCase& c : kRotationCases) {
    SCOPED_TRACE(c.name);
    Quaternion q = Quaternion::Euler(c.euler);
    EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), c.forward)) << q * Vector3::Forward();
    EXPECT_TRUE(ApproxEqual(q.EulerAngles(), c.readBack, 1e-3f)) << q.EulerAngles();
    // The angles may differ from the input, but building a rotation from them must give the same
    // one back.
    EXPECT_TRUE(ApproxEqual(Quaternion::Euler(q.EulerAngles()), q)) << "read-back is another rotation";
  }
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
  const Vector3 cases[] = {{10, 20, 30}, {-45, 130, 60}, {80, -170, -25}};
  // This point lies off every axis, so no single turn leaves it in place and hides a wrong order.
  const Vector3 point{0.3f, -0.7f, 0.5f};
  for (Vector3 e : cases) {
    SCOPED_TRACE(::testing::Message() << "euler " << e);
    Quaternion yaw = Quaternion::AngleAxis(e.y, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(e.x, Vector3::Right());
    Quaternion roll = Quaternion::AngleAxis(e.z, Vector3::Forward());
    Quaternion q = Quaternion::Euler(e);
    // The right operand acts first, so roll stands last in the product.
    EXPECT_TRUE(ApproxEqual(q, yaw * pitch * roll)) << q << " vs " << yaw * pitch * roll;
    EXPECT_TRUE(ApproxEqual(q * point, yaw * (pitch * (roll * point))));
  }
}

TEST(QuaternionEuler, ReadBackStaysTheSameRotationThroughGimbalLock) {
  for (float sign : {1.0f, -1.0f}) {
    for (int step = -100; step <= 100; ++step) {
      // Pitch runs from 89 to 91 degrees in steps of 0.01, and the same below zero, so it passes
      // through the exact pole and the narrow band around it where read-back is least stable.
      float pitch = sign * (90.0f + step * 0.01f);
      Quaternion q = Quaternion::Euler(pitch, 30.0f, 20.0f);
      Vector3 read = q.EulerAngles();
      ASSERT_TRUE(ApproxEqual(Quaternion::Euler(read), q)) << "pitch " << pitch << " read " << read;
      // Yaw must stay in 0 up to but not including 360, even where rounding could push it to a
      // full turn.
      ASSERT_LT(read.y, 360.0f);
      ASSERT_GE(read.y, 0.0f);
    }
  }
}

struct LookCase {
  const char* name;
  Vector3 forward;
  float yaw;
};

TEST(QuaternionLookRotation, BoardDirectionsAndDiagonalsAreUprightYaws) {
  const LookCase cases[] = {
      {"+z", {0, 0, 1}, 0},          {"+x", {1, 0, 0}, 90},
      {"-z", {0, 0, -1}, 180},       {"-x", {-1, 0, 0}, 270},
      {"+x+z diagonal", {1, 0, 1}, 45}, {"-x-z diagonal, long", {-3, 0, -3}, 225},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    Quaternion q = Quaternion::LookRotation(c.forward);
    EXPECT_TRUE(ApproxEqual(q.EulerAngles(), {0, c.yaw, 0}, 1e-3f)) << q.EulerAngles();
    // The given forward need not have length 1: {-3, 0, -3} must face the same way as its unit
    // vector, yaw 225.
    EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), c.forward.Normalized()));
    EXPECT_TRUE(ApproxEqual(q * Vector3::Up(), Vector3::Up()));
  }
}

TEST(QuaternionLookRotation, DownwardDiagonalPitchesWithoutRoll) {
  // As much down as forward is a pitch of 45, since positive pitch looks down.
  Quaternion q = Quaternion::LookRotation({0, -1, 1});
  EXPECT_TRUE(ApproxEqual(q.EulerAngles(), {45, 0, 0}, 1e-3f)) << q.EulerAngles();
}

TEST(QuaternionLookRotation, CustomUpRollsTheTop) {
  // The second argument sets where the top points. Forward stays as it was, so the result is a
  // pure roll.
  Quaternion q = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
  EXPECT_TRUE(ApproxEqual(q * Vector3::Up(), Vector3::Right()));
  EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), Vector3::Forward()));
}

TEST(QuaternionLookRotation, DegenerateForwards) {
  // A zero vector has no direction to face, so the result is exactly the identity.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // Along up there is no "right"; the forward must still be honoured.
  EXPECT_TRUE(ApproxEqual(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
  EXPECT_TRUE(ApproxEqual(Quaternion::LookRotation({0, -2, 0}) * Vector3::Forward(), Vector3::Down()));
}

TEST(QuaternionSlerp, HalfwayBetweenTwoYaws) {
  Quaternion q = Quaternion::Slerp(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), {kHalfSqrt2, 0, kHalfSqrt2}));
  EXPECT_NEAR(q.EulerAngles().y, 45.0f, 1e-3f);
}

TEST(QuaternionSlerp, TakesTheShortWayAcrossYawZero) {
  // Yaw 10 and yaw 350 are 20 degrees apart through 0, not 340 through 180.
  Quaternion q = Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f);
  EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), Vector3::Forward())) << q * Vector3::Forward();
  // The short way from 10 to 350 runs down to -10. A quarter of those 20 degrees is 5, which
  // leaves yaw 5.
  Quaternion quarter = Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.25f);
  EXPECT_NEAR(quarter.EulerAngles().y, 5.0f, 1e-2f);
}

TEST(QuaternionSlerp, ClampedAndUnclamped) {
  Quaternion from = Quaternion::Identity();
  Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(Quaternion::Slerp(from, to, 1.0f) == to);
  EXPECT_TRUE(Quaternion::Slerp(from, to, 1.5f) == to);
  EXPECT_TRUE(Quaternion::Slerp(from, to, -1.0f) == from);
  // Without clamping, t = 2 goes twice the 90 degrees and ends up facing backwards.
  EXPECT_TRUE(ApproxEqual(Quaternion::SlerpUnclamped(from, to, 2.0f) * Vector3::Forward(), Vector3::Back()));
}

TEST(QuaternionSlerp, ReachesTheTargetAsGivenEvenAcrossTheSignFlip) {
  // These two have a negative dot, so the short way runs towards -b; a turn
  // that ends on -b would never compare equal to its target.
  Quaternion a = Quaternion::Euler(0, 10, 0);
  Quaternion b = Quaternion::Euler(0, 350, 0);
  // Half the yaws are 5 and 175 degrees, so the dot is the cosine of 170, about -0.985. This
  // guards the setup: with a positive dot the checks below would prove nothing.
  ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
  EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
  EXPECT_EQ(Quaternion::Slerp(a, b, 7.0f), b);
  EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 90.0f), b);
}

TEST(QuaternionSlerp, NearlyEqualRotationsStillInterpolate) {
  // So small a turn has a dot that rounds to 1 in float, where the usual slerp formula would
  // divide by a sine of 0.
  Quaternion q = Quaternion::Slerp(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 0.02f, 0), 0.5f);
  EXPECT_NEAR(q.EulerAngles().y, 0.01f, 1e-4f);
  // The result must still have unit length.
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
}

TEST(QuaternionInverse, UndoesARotation) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Vector3 point{1, 2, 3};
  // The bracket matters: the point is turned by q first and then turned back.
  EXPECT_TRUE(ApproxEqual(Quaternion::Inverse(q) * (q * point), point));
  EXPECT_TRUE(ApproxEqual(q * q.Inverse(), Quaternion::Identity()));
  EXPECT_TRUE(ApproxEqual(q.Inverse() * q, Quaternion::Identity()));
}

TEST(QuaternionAngle, BetweenRotations) {
  struct Case {
    Quaternion a, b;
    float degrees;
  };
  Quaternion q = Quaternion::Euler(10, 20, 30);
  const Case cases[] = {
      {Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 100, 0), 70},
      {Quaternion::Identity(), Quaternion::Euler(0, 270, 0), 90},  // the short way round
      {Quaternion::Identity(), Quaternion::Euler(0, 180, 0), 180},
      {Quaternion::Identity(), Quaternion::Euler(90, 0, 0), 90},
      {q, Negated(q), 0},  // the same rotation written twice
  };
  // Angle has to ignore the sign of the quaternions: 270 degrees counts as 90, and q against its
  // negation as 0.
  for (const Case& c : cases) {
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-2f) << c.a << " to " << c.b;
  }
}

TEST(QuaternionRotateTowards, StepsByAtMostTheGivenDegrees) {
  Quaternion to = Quaternion::Euler(0, 90, 0);
  Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), to, 30.0f);
  EXPECT_NEAR(step.EulerAngles().y, 30.0f, 1e-3f);
  // The limit of 200 exceeds the 90 degrees left, so the turn stops at the target instead of
  // passing it.
  Quaternion arrived = Quaternion::RotateTowards(Quaternion::Identity(), to, 200.0f);
  EXPECT_TRUE(ApproxEqual(arrived, to, 1e-6f));
}

TEST(QuaternionFromToRotation, TurnsOneDirectionIntoAnother) {
  EXPECT_TRUE(ApproxEqual(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()),
                          Quaternion::Euler(0, 90, 0)));
  Vector3 from{1, 2, 3};
  Vector3 to{-2, 0.5f, 1};
  // Neither vector has unit length. The rotation changes direction but not length, so unit vectors
  // are compared.
  EXPECT_TRUE(ApproxEqual(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
}

TEST(QuaternionFromToRotation, OppositeDirectionsTurnAboutUp) {
  // Opposite directions have a zero cross product and so no axis of their own. Turning about up
  // keeps the top side up.
  Quaternion q = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back());
  EXPECT_TRUE(ApproxEqual(q * Vector3::Forward(), Vector3::Back()));
  EXPECT_TRUE(ApproxEqual(q * Vector3::Up(), Vector3::Up())) << "turned over instead of round";
}

TEST(QuaternionEquality, ComparesRotationsUpToFloatNoise) {
  // The two are built by different routes, so == has to allow for rounding, while one degree of
  // yaw still counts as different.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0), Quaternion::AngleAxis(90, Vector3::Up()));
  EXPECT_NE(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 1, 0));
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // The same turn with every sign flipped: == says no, ApproxEqual says yes.
  EXPECT_NE(q, Negated(q));
  EXPECT_TRUE(ApproxEqual(q, Negated(q)));
  // A default quaternion is the identity, not four zeros, which would be no rotation.
  EXPECT_EQ(Quaternion{}, Quaternion::Identity());
}

}  // namespace
}  // namespace Corvel
