// Rays onto planes: the ground the stage picks tiles on, and a tilted wall.
#include "engine/physics/Plane.h"

#include <gtest/gtest.h>

using namespace Corvel;

namespace {

// Casts rays at planes and checks both the verdict and the distance written to `enter`. Ray
// directions are brought to length 1, so `enter` is a true distance: dropping 3 along (0,-1,1)
// takes 3√2 = 4.242641. A plane is hit from either side, but a start on it is no hit.
struct PlaneCase {
  const char* name;
  Plane plane;
  Ray ray;
  bool hits;
  float enter;
};

TEST(PlaneTest, RaycastGivesTheDistanceToTheCrossing) {
  const Plane ground(Vector3::Up(), Vector3::Zero());
  // x + z = 2, facing away from the origin.
  const Plane wall(Vector3{1, 0, 1}, Vector3{1, 0, 1});
  const PlaneCase cases[] = {
      {"straight down from 10 up", ground, Ray({3, 10, 4}, {0, -1, 0}), true, 10.0f},
      {"slanting down at 45 degrees", ground, Ray({0, 3, 0}, {0, -1, 1}), true, 4.242641f},
      {"from below, upward", ground, Ray({0, -2, 0}, {0, 1, 0}), true, 2.0f},
      {"pointing away from it", ground, Ray({0, 5, 0}, {0, 1, 0}), false, -5.0f},
      {"parallel above it", ground, Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
      {"starting on it", ground, Ray({1, 0, 1}, {0, -1, 0}), false, 0.0f},
      {"the wall from the origin along x", wall, Ray({0, 0, 0}, {1, 0, 0}), true, 2.0f},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A value no case expects, so a miss must write `enter` too: -5 for a plane behind the ray, 0
    // for a parallel one.
    float enter = 99.0f;
    EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hits);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}

TEST(PlaneTest, TheCrossingPointLiesOnThePlane) {
  const Plane ground(Vector3::Up(), Vector3::Zero());
  const Ray ray({2, 6, -1}, {1, -2, 2});
  float enter = 0.0f;
  ASSERT_TRUE(ground.Raycast(ray, enter));
  EXPECT_TRUE(ApproxEqual(ray.GetPoint(enter), {5, 0, 5})) << ray.GetPoint(enter);
}

TEST(PlaneTest, DistanceAndSideOfPoints) {
  // Only the normal is scaled to length 1; the 1.0 stays as given. The distance is therefore y +
  // 1, which makes 3 at y = 2.
  const Plane raised(Vector3{0, 2, 0}, 1.0f);  // y = -1, normal normalised to +y
  EXPECT_TRUE(ApproxEqual(raised.normal, Vector3::Up()));
  EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({4, 2, 4}), 3.0f);
  EXPECT_FLOAT_EQ(raised.GetDistanceToPoint({0, -3, 0}), -2.0f);
  EXPECT_TRUE(raised.GetSide({0, 0, 0}));
  EXPECT_FALSE(raised.GetSide({0, -1, 0}));
}

} // namespace
