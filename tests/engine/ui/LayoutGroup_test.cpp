// Vertical (and horizontal) layout groups: padding, spacing, alignment,
// control of child sizes, preferred heights from children, the immediate
// rebuild and the rebuild before the frame ends.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// A 200 x 200 panel whose top edge is at y 640 and left edge at x 860.
class LayoutGroupTest : public UiFixture {
protected:
  // The panel's rectangle is fixed, so the tests can state positions as plain numbers. Its
  // children are left to each test, and the order of creation is the order of stacking.
  LayoutGroupTest() {
    canvas = MakeCanvas();
    panel = MakeRect("Panel", canvas->Owner(), {0, 100}, {200, 200});
    // The position {0, 100} refers to the pivot. Moving the pivot to the top edge makes the panel
    // hang down from y 640, where it was centred before.
    panel->SetPivot({0.5f, 1});
    group = panel->Owner()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top and bottom. This leaves an inner area of 180 by 180.
    group->SetPadding({10, 10, 5, 15});
    group->SetSpacing(4);
    // Leaves children at their preferred height. With expansion on, they would share the spare
    // room and the positions below would shift.
    group->SetChildForceExpandHeight(false);
  }

  // The LayoutElement is what gives the child a height to ask for, as a bare rectangle has no
  // content to measure. A null parent means the panel.
  RectTransform* Child(const std::string& name, float preferredHeight, SceneObject* parent = nullptr) {
    RectTransform* rect = RectTransform::Create(name, parent ? parent : panel->Owner());
    rect->Owner()->AddComponent<LayoutElement>()->SetPreferredHeight(preferredHeight);
    return rect;
  }
  // Has no LayoutElement, because Text reports its own preferred size from its font and lines.
  Text* Label(const std::string& text) {
    RectTransform* rect = RectTransform::Create("Label", panel->Owner());
    auto* label = rect->Owner()->AddComponent<Text>();
    label->SetText(text);
    return label;
  }
  // Distance of the rectangle's top edge below the panel's top, and its height.
  static std::pair<float, float> TopAndHeight(const RectTransform& rect) {
    // Y grows upward, so subtracting from the panel's top at 640 gives a distance that increases
    // downward, the same way the children stack.
    Rect r = rect.WorldRect();
    return {640.0f - r.YMax(), r.height};
  }
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*panel); }

  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  VerticalLayoutGroup* group = nullptr;
};

using TopHeight = std::pair<float, float>;

} // namespace

// The total can be asked for without a rebuild: the group works it out from its children on
// request.
TEST_F(LayoutGroupTest, PreferredHeightIsPaddingChildrenAndSpacing) {
  Child("A", 30);
  Child("B", 50);
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 5 + 30 + 4 + 50 + 15);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*panel), 104);
}

TEST_F(LayoutGroupTest, ChildrenStackFromTheTopAndFillTheWidth) {
  RectTransform* a = Child("A", 30);
  RectTransform* b = Child("B", 50);
  Rebuild();
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{5, 30}));
  // Top padding 5, A's 30 and the spacing 4 put B at 39. Across, the left edge is 860 + 10 and the
  // width is 200 - 20.
  EXPECT_EQ(TopAndHeight(*b), (TopHeight{39, 50}));
  EXPECT_FLOAT_EQ(a->WorldRect().XMin(), 870);
  EXPECT_FLOAT_EQ(a->WorldRect().width, 180);
}

TEST_F(LayoutGroupTest, ForceExpandSharesTheSpareHeight) {
  group->SetChildForceExpandHeight(true);
  RectTransform* a = Child("A", 30);
  RectTransform* b = Child("B", 50);
  Rebuild();
  // The inner height of 180 less 30 + 4 + 50 leaves 96, shared equally as 48 each: A grows to 78
  // and B to 98. B then starts at 5 + 78 + 4 = 87.
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{5, 78}));
  EXPECT_EQ(TopAndHeight(*b), (TopHeight{87, 98}));
}

TEST_F(LayoutGroupTest, UncontrolledChildrenKeepTheirSizeAndFollowTheAlignment) {
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  // The preferred height of 0 has no effect here, since a group that does not control heights
  // works with the size the child already has.
  RectTransform* a = Child("A", 0);
  a->SetSizeDelta({60, 40});
  RectTransform* b = Child("B", 0);
  b->SetSizeDelta({100, 20});
  Rebuild();
  // 64 of content in 180 of inner height leaves 116: half of it above.
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{63, 40}));
  // A starts at 5 + 58 = 63, and B follows at 63 + 40 + 4. Across, each child is centred on its
  // own: 870 + (180 - 60) / 2 = 930 for A and 910 for B.
  EXPECT_EQ(TopAndHeight(*b), (TopHeight{107, 20}));
  EXPECT_FLOAT_EQ(a->WorldRect().XMin(), 930);
  EXPECT_FLOAT_EQ(b->WorldRect().XMin(), 910);
}

TEST_F(LayoutGroupTest, LabelsAskForTheHeightOfTheirLines) {
  // Must be the same font, style and size that a new Text starts with, or the line heights
  // compared below would not match.
  const Font& font = FontLibrary::Instance().Get(kDefaultFontName, FontStyle::Normal, Text::kDefaultFontSize);
  Text* one = Label("앞으로 가기");
  Text* two = Label("앞으로 가기 점프하기 왼쪽으로 돌기");  // wider than the 180 it gets
  Rebuild();
  EXPECT_FLOAT_EQ(one->GetRectTransform()->Size().y, font.LineHeight());
  // The second line comes from wrapping at the width the group assigns, so widths have to be
  // settled before heights are asked for.
  EXPECT_FLOAT_EQ(two->GetRectTransform()->Size().y, 2 * font.LineHeight());
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 5 + 3 * font.LineHeight() + 4 + 15);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoRoom) {
  Child("A", 30);
  Child("Hidden", 500)->Owner()->SetActive(false);
  Child("Free", 500)->Owner()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  RectTransform* b = Child("B", 50);
  Rebuild();
  // The skipped children add neither height nor spacing: a single gap of 4 is counted, as if A and
  // B were the only ones.
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 104);
  EXPECT_EQ(TopAndHeight(*b), (TopHeight{39, 50}));
}

// No rebuild is requested here. Adding, reordering, resizing or hiding a child marks the layout as
// changed, and the next frame step puts it right.
TEST_F(LayoutGroupTest, ChangesAreLaidOutBeforeTheFrameEnds) {
  RectTransform* a = Child("A", 30);
  Step();
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{5, 30}));
  RectTransform* first = Child("First", 20);
  first->GetTransform()->SetAsFirstSibling();
  Step();
  EXPECT_EQ(TopAndHeight(*first), (TopHeight{5, 20}));
  // First takes 20 at the top, so A moves to 5 + 20 + 4 = 29. It returns to 5 once First is
  // hidden.
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{29, 30}));
  a->Owner()->GetComponent<LayoutElement>()->SetPreferredHeight(60);
  Step();
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{29, 60}));
  first->Owner()->SetActive(false);
  Step();
  EXPECT_EQ(TopAndHeight(*a), (TopHeight{5, 60}));
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirTotals) {
  RectTransform* inner = RectTransform::Create("Inner", panel->Owner());
  auto* innerGroup = inner->Owner()->AddComponent<VerticalLayoutGroup>();
  innerGroup->SetSpacing(10);
  innerGroup->SetChildForceExpandHeight(false);
  Child("X", 20, inner->Owner());
  Child("Y", 20, inner->Owner());
  RectTransform* after = Child("After", 30);
  Rebuild();
  // The inner group asks for 20 + 10 + 20 = 50 with no padding, and the outer one treats that like
  // any child's preferred height. After therefore starts at 5 + 50 + 4 = 59.
  EXPECT_EQ(TopAndHeight(*inner), (TopHeight{5, 50}));
  EXPECT_EQ(TopAndHeight(*after), (TopHeight{59, 30}));
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 5 + 50 + 4 + 30 + 15);
}

TEST_F(LayoutGroupTest, ScaledChildrenCountAtTheirScaleWhenAsked) {
  // With this on, a child takes its height times its scale: A counts as 40 * 0.5 = 20, which puts
  // B at 5 + 20 + 4 = 29.
  group->SetChildScaleHeight(true);
  RectTransform* a = Child("A", 40);
  a->SetLocalScale({1, 0.5f, 1});
  RectTransform* b = Child("B", 30);
  Rebuild();
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 5 + 20 + 4 + 30 + 15);
  EXPECT_EQ(TopAndHeight(*b), (TopHeight{29, 30}));
}

TEST_F(LayoutGroupTest, HorizontalGroupsLineLabelsUpByTheirWidths) {
  // Removed at once so that two groups do not arrange the same children. The fixture's group
  // pointer is dangling from here on, so the rest of the test goes through row.
  DestroyImmediate(group);
  auto* row = panel->Owner()->AddComponent<HorizontalLayoutGroup>();
  row->SetPadding({15, 0, 0, 0});
  row->SetSpacing(15);
  row->SetChildForceExpandWidth(false);
  Text* move = Label("앞으로");
  Text* count = Label("3칸");
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  // Taken from the label, since the width depends on the font. Only the offsets are fixed: 860 +
  // 15 for the first label, then its width and the spacing of 15.
  float first = move->PreferredWidth();
  EXPECT_FLOAT_EQ(move->GetRectTransform()->WorldRect().XMin(), 875);
  EXPECT_FLOAT_EQ(move->GetRectTransform()->WorldRect().width, first);
  EXPECT_FLOAT_EQ(count->GetRectTransform()->WorldRect().XMin(), 875 + first + 15);
  EXPECT_FLOAT_EQ(row->PreferredWidth(), 15 + first + 15 + count->PreferredWidth());
}
