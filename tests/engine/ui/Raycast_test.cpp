// UI ray casts: every graphic under a screen point, topmost first, through
// overlapping canvases, hierarchy order, canvas groups and masks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

using Names = std::vector<std::string>;
constexpr Vector2 kCentre{960, 540};

class RaycastTest : public UiFixture {
protected:
  // Asks the world directly, with no event system, pointer input or frame step. Only the names are
  // kept, topmost first, so a comparison checks both which graphics were hit and their order.
  Names HitsAt(Vector2 point) { return HitNames(GraphicRaycaster::RaycastAll(*world, point)); }
};

} // namespace

TEST_F(RaycastTest, LaterSiblingsAndChildrenLieOnTop) {
  Canvas* canvas = MakeCanvas();
  Image* back = MakeImage("Back", canvas->Owner(), {0, 0}, {400, 400});
  MakeImage("BackChild", Owner(back), {0, 0}, {100, 100});
  MakeImage("Front", canvas->Owner(), {50, 0}, {200, 200});
  // Front comes after Back in the hierarchy, so it lies above Back's whole subtree, child
  // included.
  EXPECT_EQ(HitsAt(kCentre), (Names{"Front", "BackChild", "Back"}));
  // Front reaches from -50 to 150 and BackChild from -50 to 50, which leaves Back alone at -120.
  EXPECT_EQ(HitsAt(kCentre + Vector2{-120, 0}), (Names{"Back"}));
  EXPECT_TRUE(HitsAt({10, 10}).empty());
}

// The sorting order decides first, whatever the order of creation. Between equals, the canvas
// later in the hierarchy wins, so LowAgain lies above Low.
TEST_F(RaycastTest, CanvasesStackBySortingOrderThenHierarchy) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 5);
  Canvas* lowAgain = MakeCanvas("LowAgain", 0);
  MakeImage("InHigh", high->Owner(), {0, 0}, {100, 100});
  MakeImage("InLow", low->Owner(), {0, 0}, {100, 100});
  MakeImage("InLowAgain", lowAgain->Owner(), {0, 0}, {100, 100});
  EXPECT_EQ(HitsAt(kCentre), (Names{"InHigh", "InLowAgain", "InLow"}));
  high->SetSortingOrder(-1);
  EXPECT_EQ(HitsAt(kCentre), (Names{"InLowAgain", "InLow", "InHigh"}));
}

TEST_F(RaycastTest, NestedCanvasThatOverridesSortingIsAUnitOfItsOwn) {
  Canvas* root = MakeCanvas("Root", 10);
  MakeImage("Panel", root->Owner(), {0, 0}, {400, 400});
  RectTransform* listRect = MakeRect("List", root->Owner(), {0, 0}, {200, 200});
  auto* list = listRect->Owner()->AddComponent<Canvas>();
  // From here the nested canvas competes with all the others by its own number. At 30000 it beats
  // Other at 20, though its parent Root has only 10.
  list->SetOverrideSorting(true);
  list->SetSortingOrder(30000);
  // The nested canvas needs a raycaster of its own for Item to be found, just as a top-level
  // canvas does.
  listRect->Owner()->AddComponent<GraphicRaycaster>();
  MakeImage("Item", listRect->Owner(), {0, 0}, {100, 100});
  // A later sibling of List, yet below it: this image sorts with Root at 10, and being later only
  // puts it above Panel.
  MakeImage("AbovePanel", root->Owner(), {0, 0}, {300, 300});
  Canvas* other = MakeCanvas("Other", 20);
  MakeImage("OtherImage", other->Owner(), {0, 0}, {50, 50});
  EXPECT_EQ(HitsAt(kCentre), (Names{"Item", "OtherImage", "AbovePanel", "Panel"}));
}

// Each rectangle covers the tested point, so it can only be its state that keeps it out of the
// result.
TEST_F(RaycastTest, SkipsWhatCannotBeHit) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Hit", canvas->Owner(), {0, 0}, {100, 100});
  MakeImage("Inactive", canvas->Owner(), {0, 0}, {100, 100})->Owner()->SetActive(false);
  MakeImage("Disabled", canvas->Owner(), {0, 0}, {100, 100})->SetEnabled(false);
  MakeImage("NotATarget", canvas->Owner(), {0, 0}, {100, 100})->SetRaycastTarget(false);
  Image* parentOff = MakeImage("ParentOff", canvas->Owner(), {0, 0}, {100, 100});
  MakeImage("UnderInactive", Owner(parentOff), {0, 0}, {100, 100});
  // The child stays active in its own right and is left out because its parent is not.
  Owner(parentOff)->SetActive(false);
  MakeRect("NoGraphic", canvas->Owner(), {0, 0}, {100, 100});
  EXPECT_EQ(HitsAt(kCentre), (Names{"Hit"}));
}

TEST_F(RaycastTest, CanvasGroupsThatBlockNoRaysHideTheirSubtree) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Under", canvas->Owner(), {0, 0}, {300, 300});
  Image* panel = MakeImage("Panel", canvas->Owner(), {0, 0}, {200, 200});
  MakeImage("Button", Owner(panel), {0, 0}, {100, 100});
  auto* group = Owner(panel)->AddComponent<CanvasGroup>();
  // Affects the object that carries the group as well as its descendants: Panel and Button both
  // vanish, and the ray goes through to Under.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitsAt(kCentre), (Names{"Under"}));
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0.0f);  // invisible still takes the pointer
  EXPECT_EQ(HitsAt(kCentre), (Names{"Button", "Panel", "Under"}));
  group->SetEnabled(false);
  EXPECT_EQ(HitsAt(kCentre), (Names{"Button", "Panel", "Under"}));
}

// Inner cannot win back what Outer has switched off. A graphic is hit only if each group above it
// lets it take rays.
TEST_F(RaycastTest, NestedGroupsCombineSoAnyBlockingAncestorWins) {
  Canvas* canvas = MakeCanvas();
  Image* outer = MakeImage("Outer", canvas->Owner(), {0, 0}, {300, 300});
  Image* inner = MakeImage("Inner", Owner(outer), {0, 0}, {200, 200});
  Owner(outer)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Owner(inner)->AddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_TRUE(HitsAt(kCentre).empty());
}

TEST_F(RaycastTest, MasksClipWhatLiesOutsideThem) {
  Canvas* canvas = MakeCanvas();
  // Viewport reaches 100 to each side and bears the mask. It can still be hit itself, within its
  // own rectangle.
  Image* viewport = MakeImage("Viewport", canvas->Owner(), {0, 0}, {200, 200});
  Owner(viewport)->AddComponent<RectMask>();
  MakeImage("Inside", Owner(viewport), {0, 0}, {50, 50});
  MakeImage("ScrolledAway", Owner(viewport), {0, 300}, {50, 50});
  // Covers x offsets 50 to 150, so the mask's edge at 100 cuts it in half: a hit at 90, none at
  // 120.
  MakeImage("Straddling", Owner(viewport), {100, 0}, {100, 50});
  EXPECT_TRUE(HitsAt(kCentre + Vector2{0, 300}).empty());
  EXPECT_EQ(HitsAt(kCentre + Vector2{90, 0}), (Names{"Straddling", "Viewport"}));
  EXPECT_TRUE(HitsAt(kCentre + Vector2{120, 0}).empty());
  EXPECT_EQ(HitsAt(kCentre), (Names{"Inside", "Viewport"}));
}

TEST_F(RaycastTest, ACanvasWithoutARaycasterIsNeverHit) {
  Canvas* canvas = MakeCanvas();
  // The canvas keeps its raycaster, but a disabled one finds nothing, even though the image itself
  // is active and a target.
  canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  MakeImage("Shown", canvas->Owner(), {0, 0}, {100, 100});
  EXPECT_TRUE(HitsAt(kCentre).empty());
}

// No Image is involved: a Text component alone makes its rectangle something a ray can hit.
TEST_F(RaycastTest, TextLabelsAreTargetsToo) {
  Canvas* canvas = MakeCanvas();
  RectTransform* label = MakeRect("Label", canvas->Owner(), {0, 0}, {160, 30});
  label->Owner()->AddComponent<Text>()->SetText("앞으로 가기");
  EXPECT_EQ(HitsAt(kCentre), (Names{"Label"}));
}

TEST_F(RaycastTest, HitsCarryTheirOrderAndWhereTheyCameFrom) {
  Canvas* canvas = MakeCanvas("Canvas", 3);
  MakeImage("A", canvas->Owner(), {0, 0}, {100, 100});
  MakeImage("B", canvas->Owner(), {0, 0}, {100, 100});
  auto hits = GraphicRaycaster::RaycastAll(*world, kCentre);
  // Stops the test on a wrong count, so the lines below never read past the end of the list.
  ASSERT_EQ(hits.size(), 2u);
  // The index is the place in the sorted result, 0 for the topmost. Depth runs the other way: B
  // was created later, lies on top and has the greater depth.
  EXPECT_EQ(hits[0].index, 0);
  EXPECT_EQ(hits[1].index, 1);
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(hits[0].sortingOrder, 3);
  EXPECT_EQ(hits[0].canvas.Get(), canvas);
  EXPECT_EQ(hits[0].module, canvas->GetComponent<GraphicRaycaster>());
}
