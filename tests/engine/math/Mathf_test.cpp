/*
 * Pins down the edge cases of the scalar helpers: angle wrapping, rounding of halves, clamping
 * with odd ranges, and float comparison.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

TEST(MathfAngles, WrapAndTakeTheShortWay) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(-90.0f, 360.0f), 270.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(720.0f, 360.0f), 0.0f);
  // The plain difference is 10 - 350 = -340; adding a full turn gives the short way, 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  // Half a turn reads as +180 from either side, so -180 is never the answer here.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
  // The result is not wrapped: 350 plus half of 20 is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The step of 30 exceeds the 20 left, so the target comes back as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfRounding, HalvesGoToEvenAndFloorGoesDown) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. Floor goes down for
  // negatives too, so -2.5 gives -3.
  const Case cases[] = {
      {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3}, {-0.6f, -1, -1, 0}, {7.0f, 7, 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(MathfClamp, RangesAndTheirEdges) {
  EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(Mathf::Clamp(7, 5, 1), 5) << "min wins over a smaller max";
  EXPECT_EQ(Mathf::Clamp(0, 5, 1), 5);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
  // The range has no width to divide by, so 0 is returned.
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f) << "empty range";
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(MathfApproximately, ToleratesFloatNoiseOnly) {
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-6f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-3f));
  // The tolerance grows with the values: 0.5 at a million is a relative difference of 5e-7, while
  // 0.001 next to 1 is too much.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)) << "relative for large values";
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace
}  // namespace Corvel
