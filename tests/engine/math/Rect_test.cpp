/*
 * Checks the edge rules of Rect: a rectangle owns its minimum edges but not its maximum ones. Two
 * rectangles side by side therefore never both contain a point on their shared edge, and merely
 * touching is no overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

// x from 10 to 40, y from 20 to 60.
constexpr Rect kPanel{10, 20, 30, 40};

TEST(RectContains, MinEdgesInMaxEdgesOut) {
  struct Case {
    const char* name;
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {"min corner", {10, 20}, true},
      {"centre", {25, 40}, true},
      {"just inside the max corner", {39.99f, 59.99f}, true},
      {"max corner", {40, 60}, false},
      {"on the right edge", {40, 30}, false},
      {"on the top edge", {20, 60}, false},
      {"on the left edge", {10, 50}, true},
      {"on the bottom edge", {30, 20}, true},
      {"just left", {9.99f, 30}, false},
      {"just below", {25, 19.99f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kPanel.Contains(c.point), c.inside) << c.name;
  }
}

TEST(RectOverlaps, SharedAreaOnly) {
  // The panel ends at x = 40, exactly where this one starts, so the shared area has no width.
  EXPECT_FALSE(kPanel.Overlaps({40, 20, 10, 10})) << "touching the right edge";
  EXPECT_FALSE(kPanel.Overlaps({10, 60, 30, 5})) << "touching the top edge";
  EXPECT_TRUE(kPanel.Overlaps({35, 55, 10, 10}));
  // None of the outer corners lies inside the panel, so testing corners alone would miss this
  // overlap.
  EXPECT_TRUE(kPanel.Overlaps({0, 0, 100, 100})) << "around it";
  EXPECT_FALSE(kPanel.Overlaps({100, 100, 1, 1}));
}

TEST(RectFromMinMax, MatchesTheCorners) {
  // Width and height come from the corners: 40 - 10 = 30 and 60 - 20 = 40.
  Rect rect = Rect::FromMinMax({10, 20}, {40, 60});
  EXPECT_EQ(rect, kPanel);
  EXPECT_EQ(rect.Min(), (Vector2{10, 20}));
  EXPECT_EQ(rect.Max(), (Vector2{40, 60}));
  EXPECT_EQ(rect.Center(), (Vector2{25, 40}));
  EXPECT_EQ(rect.Size(), (Vector2{30, 40}));
}

}  // namespace
}  // namespace Corvel
