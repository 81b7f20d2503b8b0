/*
 * Keeps a key code in step with the dropdown's choice and polls that key in Update. The name is
 * parsed once at start and again on each choice, so polling needs no text lookup.
 */
#include "blocks/control/Pyx_Ins_WhenKeyPressed.h"

#include "blocks/control/Pyx_KeyDropdown.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Pyx_Ins_WhenKeyPressed::OnStart() {
  I_Pyx_BlockSectionHeaderInput* input = Input0();
  _dropdown = input && input->Transform() ? input->Transform()->Owner()->GetComponent<Corvel::Dropdown>() : nullptr;
  if (_dropdown) {
    Pyx_KeyDropdown::Fill(*_dropdown);
    // Added after Fill, so the SetValue in there does not reach this listener; the ParseKey call
    // below covers the initial choice.
    _dropdown->onValueChanged.AddListener({this, &Pyx_Ins_WhenKeyPressed::OnKeyChosen});
  }
  ParseKey();
}

void Pyx_Ins_WhenKeyPressed::OnKeyChosen(int) { ParseKey(); }

void Pyx_Ins_WhenKeyPressed::ParseKey() {
  I_Pyx_BlockSectionHeaderInput* input = Input0();
  if (input) input->UpdateValues();
  _key = Pyx_KeyDropdown::ParseKey(StringOf(input));
}

void Pyx_Ins_WhenKeyPressed::Update() {
  if (!Corvel::Input::GetKey(_key)) return;
  if (I_Pyx_BlocksStack* stack = BlocksStack()) stack->SetIsActive(true);
}
