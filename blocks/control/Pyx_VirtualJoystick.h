#pragma once
// The on-screen pad: up to six buttons, the children of the pad's first
// child, in child order. Pad triggers and the pad-key operation address a
// button by its index.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_VirtualJoystickButton;

class Pyx_VirtualJoystick : public Corvel::Behaviour {
public:
  static constexpr int kKeyCount = 6;
  static inline Corvel::Ref<Pyx_VirtualJoystick> instance;

  // Whether button `index` is held; false for an index with no button.
  bool IsPressed(int index) const;

  std::array<Corvel::Ref<Pyx_VirtualJoystickButton>, kKeyCount> keys;

protected:
  void Awake() override;
};
