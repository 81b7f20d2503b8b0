/*
 * Serves a label's text as an input value from a stored record. UpdateValues copies the text into
 * that record, and the three value reads return the copy, so a text written to the label later
 * shows up only after the next UpdateValues.
 */
#include "blocks/model/Pyx_BlockSectionHeader_VariableLabel.h"

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

Corvel::Vector2 Pyx_BlockSectionHeader_VariableLabel::Size() const { return _size.Fit(GetTransform()); }

I_Pyx_Spot* Pyx_BlockSectionHeader_VariableLabel::Spot() { return GetComponent<I_Pyx_Spot>(); }

Corvel::Text* Pyx_BlockSectionHeader_VariableLabel::Label() {
  if (!_text) {
    _text = GetComponent<Corvel::Text>();
    if (!_text) _text = Owner()->GetComponentInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes);
  }
  return _text.Get();
}

void Pyx_BlockSectionHeader_VariableLabel::OnEnable() { UpdateValues(); }
void Pyx_BlockSectionHeader_VariableLabel::Start() { UpdateValues(); }

void Pyx_BlockSectionHeader_VariableLabel::UpdateValues() {
  Corvel::Text* label = Label();
  // The text is not parsed, so a label reading "12" still gives the number 0 and counts as text.
  _values = Pyx_InputValues{label ? label->GetText() : std::string(), 0.0f, true};
}

float Pyx_BlockSectionHeader_VariableLabel::FloatValue() { return _values.floatValue; }
std::string Pyx_BlockSectionHeader_VariableLabel::StringValue() { return _values.stringValue; }
Pyx_InputValues Pyx_BlockSectionHeader_VariableLabel::InputValues() { return _values; }
