/*
 * Tracks whether the button is held, alongside the base class's own handling, which each override
 * calls first.
 */
#include "blocks/control/Pyx_VirtualJoystickButton.h"

void Pyx_VirtualJoystickButton::OnPointerDown(Corvel::PointerEventData& eventData) {
  Corvel::Button::OnPointerDown(eventData);
  isPressed = true;
}

void Pyx_VirtualJoystickButton::OnPointerUp(Corvel::PointerEventData& eventData) {
  Corvel::Button::OnPointerUp(eventData);
  isPressed = false;
}

void Pyx_VirtualJoystickButton::OnDisable() {
  Corvel::Button::OnDisable();
  isPressed = false;
}
