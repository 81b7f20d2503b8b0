/*
 * Turns the engine's touch or mouse input into one pointer, kept as state for the static reads and
 * reported as global events. Update drives each frame: ReadPointer chooses the source, the
 * position is stored, and TouchStep derives the movement and fires the events. The position and
 * movement reads return what the last Update stored, while the scroll and the UI ray cast ask the
 * engine at the moment of the call.
 */
#include "framework/input/HInputSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "framework/event/HEventHandler.h"
#include "framework/event/HEvents.h"

namespace Halvorn {

using Corvel::Input;
using Corvel::MouseButton;

Corvel::Vector3 HInputSystem::MousePosition() { return _instance ? _instance->_mousePosition : Vector3::Zero(); }

Corvel::Vector3 HInputSystem::MouseMovement() { return _instance ? _instance->_mouseMovement : Vector3::Zero(); }

bool HInputSystem::IsActive() { return _instance && _instance->IsActiveAndEnabled(); }

bool HInputSystem::IsMouseMoved() { return MouseMovement() != Vector3::Zero(); }

bool HInputSystem::IsPointerOverUI() { return IsPointerOverUIObject(MousePosition()); }

bool HInputSystem::IsPointerOverUIObject(Vector3 touchPos) {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  return events && !events->RaycastAll(Corvel::ToVector2(touchPos)).empty();
}

float HInputSystem::MouseScroll() { return IsActive() ? Input::MouseScrollDelta().y : 0.0f; }

void HInputSystem::Awake() { _instance = this; }

void HInputSystem::Update() {
  const Pointer pointer = ReadPointer();
  _mousePosition = pointer.position;
  TouchStep(pointer);
}

HInputSystem::Pointer HInputSystem::ReadPointer() {
  if (Input::TouchCount() > 0) {
    const Corvel::Touch touch = Input::GetTouch(0);
    _touchPointer = true;
    _lastTouchPosition = touch.position;
    // A canceled touch counts as a release, so a press that the system interrupts still ends with
    // OnTouchUp.
    const bool lifted = touch.phase == Corvel::TouchPhase::Ended || touch.phase == Corvel::TouchPhase::Canceled;
    return {Corvel::ToVector3(touch.position), touch.phase == Corvel::TouchPhase::Began, !lifted, lifted};
  }
  const bool mouseUsed = Input::MouseDelta().SqrMagnitude() > 0 || Input::GetMouseButton(MouseButton::Left) ||
                         Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonUp(MouseButton::Left);
  // Only the position is filled in; the three flags keep their false defaults, so a resting
  // pointer cannot press, drag or release.
  if (_touchPointer && !mouseUsed) return {Corvel::ToVector3(_lastTouchPosition)};
  _touchPointer = false;
  return {Corvel::ToVector3(Input::MousePosition()), Input::GetMouseButtonDown(MouseButton::Left),
          Input::GetMouseButton(MouseButton::Left), Input::GetMouseButtonUp(MouseButton::Left)};
}

bool HInputSystem::IsOffScreen(Vector3 position) {
  // The borders count as on screen: with a width of 1920, x = 1920 is still inside and 1920.5 is
  // not.
  return position.x < 0 || position.y < 0 || position.x > static_cast<float>(Corvel::Screen::Width()) ||
         position.y > static_cast<float>(Corvel::Screen::Height());
}

// The movement is measured from the previous frame's position, which a
// press resets, so the press frame itself never counts as a drag.
void HInputSystem::TouchStep(const Pointer& pointer) {
  // The stored press and previous positions stay untouched here, so the first movement after a
  // return is measured from the last on-screen position.
  if (IsOffScreen(pointer.position)) {
    _mouseMovement = Vector3::Zero();
    return;
  }
  if (pointer.down) {
    _prevMouseDownPosition = _mouseDownPosition = pointer.position;
    HEventHandler::ExecuteEvent(HEvents::OnTouchDown);
  }
  _mouseMovement = pointer.position - _prevMouseDownPosition;
  _prevMouseDownPosition = pointer.position;
  // The movement above is kept for a hovering mouse too; only the drag event needs the button
  // held.
  if (pointer.held && _mouseMovement != Vector3::Zero()) HEventHandler::ExecuteEvent(HEvents::OnTouchDrag);
  if (pointer.up) {
    HEventHandler::ExecuteEvent(HEvents::OnTouchUp);
    // Squared lengths are compared, which spares a square root. A release one pixel from the press
    // gives 1, far above the limit, and is no click.
    if ((pointer.position - _mouseDownPosition).SqrMagnitude() < kClickSqrDistance) {
      HEventHandler::ExecuteEvent(HEvents::OnTouchClick);
    }
  }
}

} // namespace Halvorn
