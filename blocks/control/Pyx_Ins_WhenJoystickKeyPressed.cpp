/*
 * Links a dropdown to the on-screen pad: the selected option's position is the button index polled
 * in every update, and a held button activates the stack.
 */
#include "blocks/control/Pyx_Ins_WhenJoystickKeyPressed.h"

#include "blocks/control/Pyx_VirtualJoystick.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Pyx_Ins_WhenJoystickKeyPressed::OnStart() {
  I_Pyx_BlockSectionHeaderInput* input = SectionInput(0, 0);
  _dropdown = input && input->Transform() ? input->Transform()->Owner()->GetComponent<Corvel::Dropdown>() : nullptr;
  // The pad's Awake must have run by now, since the instance is not looked up again.
  _virtualJoystick = Pyx_VirtualJoystick::instance;
}

void Pyx_Ins_WhenJoystickKeyPressed::Update() {
  if (!_dropdown || !_virtualJoystick) return;
  if (!_virtualJoystick->IsPressed(_dropdown->Value())) return;
  if (I_Pyx_BlocksStack* stack = BlocksStack()) stack->SetIsActive(true);
}
