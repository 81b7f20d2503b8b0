#pragma once
// The left mouse button driven through Input and frame steps, as the
// desktop backend feeds it: a press in one frame, the release in the next.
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

inline void ClickAt(Corvel::World& world, Corvel::Vector2 at) {
  for (bool down : {true, false}) {
    Corvel::Input::QueueMousePosition(at);
    Corvel::Input::QueueMouseButton(Corvel::MouseButton::Left, down);
    world.Step();
  }
}

inline void ClickOn(Corvel::World& world, const Corvel::SceneObject* object) { ClickAt(world, CentreOf(object)); }

} // namespace ZarvoTest
