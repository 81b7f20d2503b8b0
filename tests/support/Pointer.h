#pragma once
// The mouse buttons driven through Input and frame steps, as the
// desktop backend feeds it: a press in one frame, the release in the next,
// and a drag's moves in the frames between.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace ZarvoTest {

// The screen point at the centre of a UI object.
inline Corvel::Vector2 CentreOf(const Corvel::SceneObject* object) {
  auto* rect = dynamic_cast<Corvel::RectTransform*>(object->GetTransform());
  return rect ? rect->WorldRect().Center() : Corvel::Vector2::Zero();
}

inline void PressAt(Corvel::World& world, Corvel::Vector2 at) {
  Corvel::Input::QueueMousePosition(at);
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Left, true);
  world.Step();
}

inline void ReleaseAt(Corvel::World& world, Corvel::Vector2 at) {
  Corvel::Input::QueueMousePosition(at);
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Left, false);
  world.Step();
}

inline void ClickAt(Corvel::World& world, Corvel::Vector2 at) {
  PressAt(world, at);
  ReleaseAt(world, at);
}

inline void ClickOn(Corvel::World& world, const Corvel::SceneObject* object) { ClickAt(world, CentreOf(object)); }

// The right button pressed and let go at `at`, as a pupil opens a menu.
inline void RightClickAt(Corvel::World& world, Corvel::Vector2 at) {
  Corvel::Input::QueueMousePosition(at);
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, true);
  world.StepFrames(1);
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, false);
  world.StepFrames(1);
}

// Pressed at `from`, moved straight to `to` in `frames` even steps, and let
// go there: a pupil dragging a block.
inline void DragAt(Corvel::World& world, Corvel::Vector2 from, Corvel::Vector2 to, int frames = 4) {
  PressAt(world, from);
  for (int i = 1; i <= frames; ++i) {
    Corvel::Input::QueueMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    world.Step();
  }
  ReleaseAt(world, to);
}

} // namespace ZarvoTest
