/*
 * OnButtonPlay only activates the stack; the body starts when Function is called.
 */
#include "blocks/control/Pyx_Ins_WhenPlayClicked.h"

#include "blocks/interfaces/I_Pyx_BlocksStack.h"

void Pyx_Ins_WhenPlayClicked::OnButtonPlay() {
  if (I_Pyx_BlocksStack* stack = BlocksStack()) stack->SetIsActive(true);
}

void Pyx_Ins_WhenPlayClicked::Function() { ExecuteSection(0); }
