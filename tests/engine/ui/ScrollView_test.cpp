// Scroll views: panning by drag and wheel, inertia, elastic and clamped
// edges, stopping, the enabled flag, the drag hooks a subclass overrides, and
// the viewport's clipping.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Drives scroll views with simulated mouse input and frame steps, and reads the outcome from the
// content's anchored y. MakeView builds the hierarchy around the centre of the 1920 x 1080 screen,
// on the canvas that the constructor made after the event system. Each press, move and release
// runs a frame, so inertia and springs advance while a test only moves the mouse.
// MiddleButtonScroll shows how a subclass filters and rewrites drag events before the base class
// sees them.
constexpr Vector2 kCentre{960, 540};

// A 300 x 400 view over a 300 x 1000 column, its top edge at the view's top.
class ScrollViewTest : public UiFixture {
protected:
  ScrollViewTest() {
    MakeEventSystem();
    canvas = MakeCanvas();
  }

  // The template parameter lets a test put a subclass on the same hierarchy of frame, viewport,
  // content and row. The fields content and row point into the view made last.
  template <class View = ScrollView>
  View* MakeView() {
    Image* frame = MakeImage("Scroll", canvas->Owner(), {0, 0}, {300, 400});
    RectTransform* viewportRect = RectTransform::Create("Viewport", Owner(frame));
    viewportRect->SetAnchors({0, 0}, {1, 1});
    viewportRect->SetSizeDelta({0, 0});
    viewportRect->Owner()->AddComponent<RectMask>();
    viewportRect->Owner()->AddComponent<Image>();
    content = RectTransform::Create("Content", viewportRect->Owner());
    content->SetAnchors({0, 1}, {1, 1});
    // The column hangs by its top edge from the viewport's top edge, so the anchored y is the
    // distance scrolled: 0 shows the top, 600 the last 400 of the 1000.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    row = MakeImage("Row", content->Owner(), {0, 0}, {100, 50});
    auto* rowRect = row->GetRectTransform();
    rowRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rowRect->SetAnchoredPosition({0, -600});  // 600 below the content's top: out of sight
    View* view = Owner(frame)->template AddComponent<View>();
    view->SetContent(content);
    view->SetViewport(viewportRect);
    // Leaves y, the value ContentY reads, as the one axis a drag can change.
    view->SetHorizontal(false);
    return view;
  }

  float ContentY() const { return content->AnchoredPosition().y; }
  void Drag(Vector2 from, Vector2 to, int steps) {
    PressMouse(from);
    // The last fraction is 1, so the path ends at `to`. With 10 steps over 200 units each frame
    // moves 20; with 0 steps there are no moves, only the press and the release.
    for (int i = 1; i <= steps; ++i) MoveMouse(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    ReleaseMouse(to);
  }

  Canvas* canvas = nullptr;
  RectTransform* content = nullptr;
  Image* row = nullptr;
};

// Pans only for middle-button drags, which it hands on as left-button ones,
// the way a subclass rewrites events before calling the base.
class MiddleButtonScroll : public ScrollView {
public:
  void OnBeginDrag(PointerEventData& e) override {
    // `left` is a copy, so the button changes only for the base call and the caller's event keeps
    // its own. Anything the base writes to the event stays in the copy too.
    if (PointerEventData left = e; Relabel(left)) ScrollView::OnBeginDrag(left);
  }
  void OnDrag(PointerEventData& e) override {
    if (PointerEventData left = e; Relabel(left)) ScrollView::OnDrag(left);
  }
  void OnEndDrag(PointerEventData& e) override {
    if (PointerEventData left = e; Relabel(left)) ScrollView::OnEndDrag(left);
  }
  // Refused events, counted across all three hooks, so a single drag can add more than one.
  int ignored = 0;

private:
  // Changes the event only when it returns true, which is also the sign that the base may be
  // called.
  bool Relabel(PointerEventData& e) {
    if (e.button != MouseButton::Middle) {
      ++ignored;
      return false;
    }
    e.button = MouseButton::Left;
    return true;
  }
};

} // namespace

TEST_F(ScrollViewTest, ADragPansTheContentByThePointersPath) {
  ScrollView* view = MakeView();
  // Without inertia the content has to stay where the release left it, which the ten frames at the
  // end check.
  view->SetInertia(false);
  PressMouse(kCentre);
  // These 20 go to crossing the drag threshold; the pan counts from here, so the next move gives
  // 150 - 20 = 130.
  MoveMouse(kCentre + Vector2{0, 20});
  MoveMouse(kCentre + Vector2{0, 150});
  EXPECT_TRUE(view->IsDragging());
  // The drag starts where the pointer crossed the threshold, so the content
  // never jumps by it.
  EXPECT_NEAR(ContentY(), 130.0f, 1e-3f);
  ReleaseMouse(kCentre + Vector2{0, 150});
  Step(10);
  EXPECT_NEAR(ContentY(), 130.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ReleasedWhileMovingItGlidesAndSlowsDown) {
  ScrollView* view = MakeView();
  // The release comes well inside the range 0..600, so the glide starts from the drag's velocity
  // and not from an edge spring.
  Drag(kCentre, kCentre + Vector2{0, 200}, 10);
  float atRelease = ContentY();
  EXPECT_GT(view->Velocity().y, 100.0f);
  Step();
  // The distance of one frame right after the release is compared with that of one frame 30 frames
  // later, so the test does not depend on an exact rate of slowing down.
  float firstStep = ContentY() - atRelease;
  Step(30);
  float later = ContentY();
  Step();
  float laterStep = ContentY() - later;
  EXPECT_GT(firstStep, 0.0f);
  EXPECT_LT(laterStep, firstStep);
  view->StopMovement();
  float stopped = ContentY();
  Step(5);
  EXPECT_NEAR(ContentY(), stopped, 1e-3f);
}

TEST_F(ScrollViewTest, ElasticEdgesGiveLessThanThePullAndSpringBack) {
  ScrollView* view = MakeView();
  PressMouse(kCentre);
  MoveMouse(kCentre + Vector2{0, -20});
  MoveMouse(kCentre + Vector2{0, -200});  // pulls the top edge 200 down past the view's top
  // Content pulled down past the top has a negative y. Beyond the threshold the pointer pulled 200
  // - 20 = 180, and an elastic edge must give only part of that.
  float pulled = -ContentY();
  EXPECT_GT(pulled, 10.0f);
  EXPECT_LT(pulled, 150.0f);
  ReleaseMouse(kCentre + Vector2{0, -200});
  Step(120);
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
  // Exactly zero: the spring has to settle and stop, not creep towards the edge for good.
  EXPECT_EQ(view->Velocity().y, 0.0f);
}

TEST_F(ScrollViewTest, ClampedEdgesStopTheContent) {
  ScrollView* view = MakeView();
  view->SetMovementType(ScrollMovementType::Clamped);
  Drag(kCentre, kCentre + Vector2{0, -200}, 4);
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  // The pull is longer than the 600 available, and the 60 frames let any velocity left over run
  // against the edge.
  Drag(kCentre, kCentre + Vector2{0, 900}, 4);
  Step(60);
  EXPECT_NEAR(ContentY(), 600.0f, 1e-3f);  // 1000 of content in a 400 view
}

TEST_F(ScrollViewTest, TheWheelScrollsBySensitivityPerNotch) {
  ScrollView* view = MakeView();
  view->SetMovementType(ScrollMovementType::Clamped);
  MoveMouse(kCentre);
  Input::QueueScroll({0, -2});  // two notches towards the pupil: further down the column
  Step();
  EXPECT_NEAR(ContentY(), 2 * ScrollView::kDefaultScrollSensitivity, 1e-3f);
  // Five notches back are more than the two scrolled, so the clamp has to hold the content at 0.
  Input::QueueScroll({0, 5});
  Step();
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ADisabledViewNeitherPansNorGlides) {
  ScrollView* view = MakeView();
  // Set before the view is disabled, so that content standing still proves the glide is held back
  // as well as the drag.
  view->SetVelocity({0, 500});
  view->SetEnabled(false);
  Drag(kCentre, kCentre + Vector2{0, 200}, 4);
  Step(5);
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  view->SetEnabled(true);
  Drag(kCentre, kCentre + Vector2{0, 200}, 4);
  EXPECT_GT(ContentY(), 100.0f);
}

TEST_F(ScrollViewTest, ASubclassDecidesWhichDragsPan) {
  auto* view = MakeView<MiddleButtonScroll>();
  view->SetInertia(false);
  Drag(kCentre, kCentre + Vector2{0, 100}, 4);
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  EXPECT_GT(view->ignored, 0);
  PressMouse(kCentre, MouseButton::Middle);
  // As with the left button, the first 20 are spent on the threshold: 100 - 20 = 80.
  MoveMouse(kCentre + Vector2{0, 20});
  MoveMouse(kCentre + Vector2{0, 100});
  ReleaseMouse(kCentre + Vector2{0, 100}, MouseButton::Middle);
  EXPECT_NEAR(ContentY(), 80.0f, 1e-3f);
}

TEST_F(ScrollViewTest, TheViewportClipsRaysAndDrawing) {
  ScrollView* view = MakeView();
  view->SetMovementType(ScrollMovementType::Clamped);
  // The content's top is at 540 + 200 = 740 and the row's centre 600 below it, at y 140, while the
  // view ends at 340.
  Vector2 rowCentre = kCentre + Vector2{0, 200 - 600};  // below the view: hidden
  auto names = HitNames(GraphicRaycaster::RaycastAll(*world, rowCentre));
  EXPECT_TRUE(names.empty());
  // The range is 1000 - 400 = 600, so half of it lifts the content by 300 and the row's centre
  // from 140 to 440, inside the view.
  view->SetNormalizedPosition({0, 0.5f});  // shows content 300..700 from the top
  EXPECT_NEAR(ContentY(), 300.0f, 1e-3f);
  names = HitNames(GraphicRaycaster::RaycastAll(*world, rowCentre + Vector2{0, 300}));
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "Row");
  auto lists = CanvasDrawList::BuildAll(*world);
  ASSERT_EQ(lists.size(), 1u);
  const DrawItem* drawn = nullptr;
  for (const DrawItem& item : lists[0].items) {
    if (item.object == row->Owner()) drawn = &item;
  }
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(drawn->clipped);
  // The clip rectangle is the whole viewport, with its corner at (960 - 150, 540 - 200).
  EXPECT_EQ(drawn->clipRect, (Rect{810, 340, 300, 400}));
}
