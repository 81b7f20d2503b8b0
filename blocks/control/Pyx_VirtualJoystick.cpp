/*
 * Collects the pad's buttons once in Awake and publishes the pad through the static instance;
 * presses are then looked up by index.
 */
#include "blocks/control/Pyx_VirtualJoystick.h"

#include "blocks/control/Pyx_VirtualJoystickButton.h"
#include "engine/core/SceneObject.h"

void Pyx_VirtualJoystick::Awake() {
  instance = this;
  keys = {};
  if (Owner()->ChildCount() == 0) return;
  std::size_t next = 0;
  for (const auto& child : Owner()->GetChild(0)->Children()) {
    if (next == keys.size()) break;
    // Children without the button component take no slot, so the indices stay contiguous.
    if (auto* button = child->GetComponent<Pyx_VirtualJoystickButton>()) keys[next++] = button;
  }
}

bool Pyx_VirtualJoystick::IsPressed(int index) const {
  if (index < 0 || index >= kKeyCount) return false;
  const auto& key = keys[static_cast<std::size_t>(index)];
  return key && key->isPressed;
}
