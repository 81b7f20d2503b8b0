// Rectangle maths: where anchors, pivot, anchored position and size delta put
// a rectangle's corners, and what each change keeps.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds a parent rectangle and children under it, changes their layout properties and compares
// the resulting world corners with numbers worked out by hand. MakeParent supplies the same 400 x
// 200 parent to the tests, and ExpectCorners checks all four corners at once. The table kCases
// runs fixed and stretched anchors through one loop; the later tests each take one setter or one
// event, such as a new pivot, size or parent, and pin down what stays and what moves. Comparisons
// go through ApproxEqual because the corners come from float arithmetic.
struct RectCase {
  const char* name;
  // Size is the anchor span times the parent's size, plus sizeDelta; the pivot lies at its own
  // fraction of the anchor span, plus anchoredPosition. For the row along the top: width 400 + 0,
  // height 0 + 30, pivot at (500, 400 - 10), so with pivot (0.5, 1) it covers x 300..700, y
  // 360..390.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 bottomLeft, topRight;  // world corners
};

// The parent is 400 x 200 with its centre at (500, 300): it spans x 300..700, y 200..400.
const RectCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 275}, {550, 325}},
    {"offset from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {480, 255}, {580, 305}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {310, 220}, {410, 270}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {590, 330}, {690, 380}},
    {"top-left pivot, as blocks set it", {0, 1}, {0, 1}, {0, 1}, {15, -15}, {150, 70}, {315, 315}, {465, 385}},
    {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 200}, {700, 400}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {310, 220}, {690, 380}},
    {"a row along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {300, 360}, {700, 390}},
    {"split anchors, pivot at the corner", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 20}, {400, 300}, {600, 320}},
};

class RectTransformTest : public WorldFixture {
protected:
  // No parent is passed, so the anchored position acts as the world position of the pivot, which
  // at its default is the centre. Each call makes a new object, so table cases share nothing.
  RectTransform* MakeParent() {
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta({400, 200});
    parent->SetAnchoredPosition({500, 300});
    return parent;
  }
};

void ExpectCorners(const RectTransform& rect, Vector2 bottomLeft, Vector2 topRight) {
  // The corners run clockwise from the bottom left: bottom left, top left, top right, bottom
  // right.
  auto corners = rect.WorldCorners();
  EXPECT_TRUE(ApproxEqual(Vector2{corners[0].x, corners[0].y}, bottomLeft)) << corners[0];
  EXPECT_TRUE(ApproxEqual(Vector2{corners[1].x, corners[1].y}, {bottomLeft.x, topRight.y})) << corners[1];
  EXPECT_TRUE(ApproxEqual(Vector2{corners[2].x, corners[2].y}, topRight)) << corners[2];
  EXPECT_TRUE(ApproxEqual(Vector2{corners[3].x, corners[3].y}, {topRight.x, bottomLeft.y})) << corners[3];
}

} // namespace

TEST_F(RectTransformTest, CornersAndSizesFollowAnchorsPivotAndSize) {
  for (const RectCase& c : kCases) {
    // Adds the row's name to a failure, since the checks in ExpectCorners report the same lines
    // for each row.
    SCOPED_TRACE(c.name);
    RectTransform* rect = RectTransform::Create(c.name, MakeParent()->Owner());
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    ExpectCorners(*rect, c.bottomLeft, c.topRight);
    EXPECT_TRUE(ApproxEqual(rect->Size(), c.topRight - c.bottomLeft));
    EXPECT_TRUE(rect->ContainsScreenPoint((c.bottomLeft + c.topRight) * 0.5f));
  }
}

TEST_F(RectTransformTest, ScaledParentScalesTheCorners) {
  RectTransform* parent = MakeParent();
  // The scale acts about the parent's pivot on both offset and size: the centre is 500 + 2 x 10 =
  // 520 and the half width 2 x 50 = 100, so x runs 420..620.
  parent->SetLocalScale({2, 2, 1});
  RectTransform* rect = RectTransform::Create("Child", parent->Owner());
  rect->SetSizeDelta({100, 50});
  rect->SetAnchoredPosition({10, 0});
  ExpectCorners(*rect, {420, 250}, {620, 350});
  EXPECT_TRUE(ApproxEqual(rect->Size(), {100, 50}));  // its own units do not change
}

TEST_F(RectTransformTest, NewPivotKeepsTheAnchoredPositionSoTheRectangleMoves) {
  RectTransform* rect = RectTransform::Create("Block", MakeParent()->Owner());
  rect->SetSizeDelta({100, 50});
  // Before this the rectangle was centred on the anchor point (500, 300). Now its top-left corner
  // lies there, so it reaches right to 600 and down to 250.
  rect->SetPivot({0, 1});
  EXPECT_TRUE(ApproxEqual(rect->AnchoredPosition(), {0, 0}));
  ExpectCorners(*rect, {500, 250}, {600, 300});
}

TEST_F(RectTransformTest, NewSizeGrowsAroundThePivot) {
  RectTransform* rect = RectTransform::Create("Block", MakeParent()->Owner());
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({150, 60});
  // The top-left pivot stays at (500, 300), so the growth goes right and down: 500 + 200 = 700 and
  // 300 - 90 = 210.
  rect->SetSizeDelta({200, 90});
  ExpectCorners(*rect, {500, 210}, {700, 300});
}

TEST_F(RectTransformTest, SizeAlongOneAxisCountsTheAnchorSpan) {
  RectTransform* rect = RectTransform::Create("Row", MakeParent()->Owner());
  rect->SetAnchors({0, 0.5f}, {1, 0.5f});
  // The anchors span all 400 of the parent's width, so a width of 250 is stored as 250 - 400 =
  // -150. Vertically they coincide, so the delta equals the size.
  rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 250);
  rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, 40);
  EXPECT_TRUE(ApproxEqual(rect->Size(), {250, 40}));
  EXPECT_TRUE(ApproxEqual(rect->SizeDelta(), {-150, 40}));
}

TEST_F(RectTransformTest, InsetFromAnEdgeAnchorsToThatEdge) {
  RectTransform* rect = RectTransform::Create("Item", MakeParent()->Owner());
  // Each call sets one axis and must leave the other alone. The top edge gives y from 400 - 10 -
  // 30 = 360 to 390, the left edge x from 305 to 405.
  rect->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
  rect->SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 100);
  ExpectCorners(*rect, {305, 360}, {405, 390});
}

TEST_F(RectTransformTest, OffsetsMoveSingleEdges) {
  RectTransform* rect = RectTransform::Create("Panel", MakeParent()->Owner());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // Each offset is measured from its own anchor corner: (300, 200) + (10, 20) for the minimum,
  // (700, 400) + (-30, -40) for the maximum.
  rect->SetOffsetMin({10, 20});
  rect->SetOffsetMax({-30, -40});
  ExpectCorners(*rect, {310, 220}, {670, 360});
  EXPECT_TRUE(ApproxEqual(rect->OffsetMin(), {10, 20}));
  EXPECT_TRUE(ApproxEqual(rect->OffsetMax(), {-30, -40}));
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentsSize) {
  RectTransform* parent = MakeParent();
  RectTransform* child = RectTransform::Create("Fill", parent->Owner());
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  RectTransform* grandchild = RectTransform::Create("Corner", child->Owner());
  grandchild->SetAnchors({1, 1}, {1, 1});
  grandchild->SetPivot({1, 1});
  grandchild->SetSizeDelta({20, 20});
  // Only the parent is resized, after its descendants were laid out. Its centre stays put, so it
  // now spans 500 ± 300 by 300 ± 150; the child fills that and the grandchild hangs in its
  // top-right corner.
  parent->SetSizeDelta({600, 300});
  ExpectCorners(*child, {200, 150}, {800, 450});
  ExpectCorners(*grandchild, {780, 430}, {800, 450});
}

TEST_F(RectTransformTest, WorldPositionSetsTheAnchoredPosition) {
  RectTransform* rect = RectTransform::Create("Block", MakeParent()->Owner());
  rect->SetAnchors({0, 0}, {0, 0});
  // The anchors sit at the parent's bottom-left corner (300, 200), so the anchored position must
  // come out as 350 - 300 and 260 - 200.
  rect->SetPosition({350, 260, 0});
  EXPECT_TRUE(ApproxEqual(rect->AnchoredPosition(), {50, 60}));
}

TEST_F(RectTransformTest, NewParentKeepingWorldKeepsTheCorners) {
  RectTransform* rect = RectTransform::Create("Block", MakeParent()->Owner());
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({150, 70});
  rect->SetAnchoredPosition({20, 30});
  auto before = rect->WorldCorners();
  RectTransform* other = RectTransform::Create("Pointer");
  other->SetAnchoredPosition({1000, 700});
  // With a shifted and half-scaled new parent, keeping the corners means undoing both its position
  // and its scale. The explicit tolerance below leaves room for rounding on that way.
  other->SetLocalScale({0.5f, 0.5f, 1});
  rect->GetTransform()->SetParent(other, KeepWorld::Yes);
  auto after = rect->WorldCorners();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ApproxEqual(before[i], after[i], 1e-3f)) << i;
}
