/*
 * Makes the variable block as the base handler does, then copies the entry's text into its label
 * and refreshes the values that depend on it.
 */
#include "blocks/editor/Pyx_DragSelectionVariable.h"

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_BlockSectionHeader_VariableLabel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void Pyx_DragSelectionVariable::Awake() { _text = Owner()->GetComponentInChildren<Corvel::Text>(); }

void Pyx_DragSelectionVariable::OnDrag() {
  Corvel::SceneObject* block = TakeFromPalette();
  if (!block) return;
  auto* label = block->GetComponentInChildren<Pyx_BlockSectionHeader_VariableLabel>();
  if (label && label->Label() && _text) {
    label->Label()->SetText(_text->GetText());
    label->UpdateValues();
  }
  // The manager's call for this step went to the entry, so the block's first step is passed on
  // here.
  if (auto* drag = block->GetComponent<I_Pyx_Drag>()) drag->OnDrag();
}
