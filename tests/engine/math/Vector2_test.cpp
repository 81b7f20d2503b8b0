/*
 * Checks Vector2 where a direction may be missing, and its conversion to and from Vector3.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace Corvel {
namespace {

TEST(Vector2Normalized, TinyVectorsBecomeZero) {
  EXPECT_TRUE(ApproxEqual(Vector2{3, 4}.Normalized(), {0.6f, 0.8f}));
  // The two lengths, 1.1e-5 and 0.9e-5, enclose the limit below which a vector counts as having no
  // direction.
  EXPECT_TRUE(ApproxEqual(Vector2{1.1e-5f, 0}.Normalized(), {1, 0}));
  EXPECT_EQ((Vector2{0.9e-5f, 0}.Normalized()), Vector2::Zero());
  EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
}

TEST(Vector2Angle, DegreesAndZeroForNoDirection) {
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 3}), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1, 1}, {-1, -1}), 180.0f, 1e-3f);
  // A zero vector gives an angle of 0 instead of NaN.
  EXPECT_EQ(Vector2::Angle({1, 0}, Vector2::Zero()), 0.0f);
}

TEST(Vector2Conversion, DropsAndZeroesZ) {
  EXPECT_EQ(ToVector3(Vector2{1, 2}), (Vector3{1, 2, 0}));
  EXPECT_EQ(ToVector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

}  // namespace
}  // namespace Corvel
