#pragma once
// The state of one pointer as the event system tracks it from frame to
// frame: the mouse buttons (ids -1 left, -2 right, -3 middle, sharing one
// position) and each finger on the screen (its touch id). Screen pixels,
// origin bottom-left. The objects it names are weak references: a pressed
// button destroyed mid-press simply reads as none.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Corvel {

class SceneObject;

class PointerEventData : public BaseEventData {
public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  using BaseEventData::BaseEventData;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  bool IsTouch() const { return pointerId >= 0; }
  SceneObject* PointerEnter() const { return pointerEnter.Get(); }
  SceneObject* PointerPress() const { return pointerPress.Get(); }
  SceneObject* PointerDrag() const { return pointerDrag.Get(); }

  int pointerId = kMouseLeftId;
  MouseButton button = MouseButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The objects under the pointer that heard its enter and not yet its exit.
  std::vector<Ref<SceneObject>> hovered;
  Ref<SceneObject> pointerEnter;
  // The handler that took the press (down, or else click), and the object hit.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0.0;
};

} // namespace Corvel
