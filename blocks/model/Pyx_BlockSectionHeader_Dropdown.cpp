/*
 * Turns the selected option of a dropdown into stored input values. UpdateValues is the one place
 * that writes them; it runs on enabling, at Start and on each selection change, and the getters
 * just return the result. The dropdown itself is looked up on first use, so Field works whichever
 * method is called first.
 */
#include "blocks/model/Pyx_BlockSectionHeader_Dropdown.h"

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/model/Pyx_DropdownDynamicResize.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

Corvel::Vector2 Pyx_BlockSectionHeader_Dropdown::Size() const { return Pyx_ItemSize::Of(GetTransform()); }

I_Pyx_Spot* Pyx_BlockSectionHeader_Dropdown::Spot() { return GetComponent<I_Pyx_Spot>(); }

Corvel::Dropdown* Pyx_BlockSectionHeader_Dropdown::Field() {
  if (!_dropdown) _dropdown = GetComponent<Corvel::Dropdown>();
  return _dropdown.Get();
}

void Pyx_BlockSectionHeader_Dropdown::OnEnable() {
  UpdateValues();
  if (Corvel::Dropdown* dropdown = Field()) {
    // Added on each enabling, and taken off again in OnDisable so that repeated enabling does not
    // stack up calls.
    dropdown->onValueChanged.AddListener({this, &Pyx_BlockSectionHeader_Dropdown::OnSelectionChanged});
  }
}

void Pyx_BlockSectionHeader_Dropdown::Start() {
  if (auto* resize = GetComponent<Pyx_DropdownDynamicResize>()) resize->Resize();
  UpdateValues();
}

void Pyx_BlockSectionHeader_Dropdown::OnDisable() {
  if (Corvel::Dropdown* dropdown = Field()) dropdown->onValueChanged.RemoveAllListeners();
}

// The index is ignored because UpdateValues reads the selected text from the dropdown itself.
void Pyx_BlockSectionHeader_Dropdown::OnSelectionChanged(int) { UpdateValues(); }

void Pyx_BlockSectionHeader_Dropdown::UpdateValues() {
  Corvel::Dropdown* dropdown = Field();
  // Without a dropdown the values are those of an empty text.
  _values = Pyx_InputValues::FromText(dropdown ? dropdown->SelectedText() : std::string());
}
