#pragma once
// The pad trigger: while the pad button chosen in input 0 is held, its
// stack is set active every frame; releasing it lets the current run finish.
#include "blocks/execution/Pyx_InstructionBase.h"

namespace Corvel {
class Dropdown;
}
class Pyx_VirtualJoystick;

class Pyx_Ins_WhenJoystickKeyPressed : public Pyx_InstructionBase {
public:
  void OnStart() override;
  void Function() override { ExecuteSection(0); }

protected:
  void Update() override;

private:
  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Corvel::Ref<Pyx_VirtualJoystick> _virtualJoystick;
};
