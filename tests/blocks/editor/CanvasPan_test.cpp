// The coding canvas pans with two fingers, the middle button, the wheel,
// or the left button on empty canvas; one finger is the block editor's.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "blocks/editor/CustomScrollRect.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class CanvasPan : public EditorFixture {
protected:
  CanvasPan() {
    // Scrolled to the middle, so it can pan every way.
    scene.codeScroll->SetNormalizedPosition({0.5f, 0.5f});
    Step();
    start = EnvCorner();
  }
  Vector2 EnvCorner() const { return Corner(scene.env->Owner()); }
  void Fingers(std::initializer_list<std::pair<int, Vector2>> fingers, TouchPhase phase) {
    for (auto [id, at] : fingers) Input::QueueTouch(id, phase, at);
    Step();
  }

  Vector2 start;
};

TEST_F(CanvasPan, OneFingerDoesNotPan) {
  Fingers({{0, {1200, 500}}}, TouchPhase::Began);
  for (int i = 1; i <= 5; ++i) Fingers({{0, {1200 + 30.0f * i, 500}}}, TouchPhase::Moved);
  Fingers({{0, {1350, 500}}}, TouchPhase::Ended);
  EXPECT_EQ(EnvCorner(), start);
}

TEST_F(CanvasPan, TwoFingersPanByTheirMidPoint) {
  Fingers({{0, {1100, 500}}, {1, {1300, 500}}}, TouchPhase::Began);
  Fingers({{0, {1100, 500}}, {1, {1340, 500}}}, TouchPhase::Moved);
  ASSERT_TRUE(scene.codeScroll->IsDragging());
  Vector2 panning = EnvCorner();
  // The first finger still, the second moving 120 right: the mid-point moves 60.
  for (int i = 1; i <= 6; ++i) Fingers({{0, {1100, 500}}, {1, {1340 + 20.0f * i, 500}}}, TouchPhase::Moved);
  EXPECT_NEAR(EnvCorner().x - panning.x, 60, 0.5);
  EXPECT_NEAR(EnvCorner().y, start.y, 0.5);
}

// With the second finger lifted first, fewer fingers are down than a pan
// needs; the pan must end anyway, or the scroll view stays in a drag.
TEST_F(CanvasPan, FingersLiftedOneAtATimeEndThePan) {
  for (int first : {0, 1}) {
    SCOPED_TRACE(first);
    Fingers({{0, {1100, 500}}, {1, {1300, 500}}}, TouchPhase::Began);
    // Only the second finger moves far enough to drag.
    for (int i = 1; i <= 4; ++i) Fingers({{0, {1100, 500}}, {1, {1300, 500 - 20.0f * i}}}, TouchPhase::Moved);
    ASSERT_TRUE(scene.codeScroll->IsDragging());
    int second = 1 - first;
    Fingers({{first, {first == 0 ? 1100.0f : 1300.0f, first == 0 ? 500.0f : 420.0f}}}, TouchPhase::Ended);
    Fingers({{second, {second == 0 ? 1100.0f : 1300.0f, 400}}}, TouchPhase::Moved);
    Fingers({{second, {second == 0 ? 1100.0f : 1300.0f, 400}}}, TouchPhase::Ended);
    EXPECT_FALSE(scene.codeScroll->IsDragging());
  }
}

TEST_F(CanvasPan, TheMouseDraggingEmptyCanvasPansAndDraggingABlockDoesNot) {
  SceneObject* block = Place("Blocks/Wait", {1200, 700});
  Step(2);
  Vector2 blockLocal = Corner(block) - EnvCorner();
  DragAndDrop(Corner(block) + kGrip, Corner(block) + kGrip + Vector2{-100, -80});
  EXPECT_EQ(EnvCorner(), start) << "a block was carried";
  EXPECT_NE(Corner(block) - EnvCorner(), blockLocal);

  DragAndDrop({1250, 400}, {1150, 480});
  EXPECT_LT(EnvCorner().x, start.x);
  EXPECT_GT(EnvCorner().y, start.y);
}

TEST_F(CanvasPan, TheWheelScrollsTheCanvas) {
  Input::QueueMousePosition({1200, 500});
  Input::QueueScroll({0, -1});
  Step();
  EXPECT_NE(EnvCorner(), start);
}

} // namespace
