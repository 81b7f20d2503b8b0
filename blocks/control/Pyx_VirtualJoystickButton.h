#pragma once
// A button of the on-screen pad: pressed from pointer down until pointer up.
#include "engine/ui/Button.h"

class Pyx_VirtualJoystickButton : public Corvel::Button {
public:
  void OnPointerDown(Corvel::PointerEventData& eventData) override;
  void OnPointerUp(Corvel::PointerEventData& eventData) override;

  bool isPressed = false;

protected:
  // A pad switched off mid-press does not stay pressed.
  void OnDisable() override;
};
