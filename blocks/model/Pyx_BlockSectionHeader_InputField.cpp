/*
 * Turns the text of an input field into stored values, so that a running block reads them without
 * parsing. While the component is enabled, each change of the text recomputes the values; the end
 * of an edit also holds the number to the environment's limit. The field is looked up on first
 * use, because the methods may be called before Awake.
 */
#include "blocks/model/Pyx_BlockSectionHeader_InputField.h"

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"

Corvel::Vector2 Pyx_BlockSectionHeader_InputField::Size() const { return Pyx_ItemSize::Of(GetTransform()); }

I_Pyx_Spot* Pyx_BlockSectionHeader_InputField::Spot() { return GetComponent<I_Pyx_Spot>(); }

Corvel::InputField* Pyx_BlockSectionHeader_InputField::Field() {
  if (!_inputField) _inputField = GetComponent<Corvel::InputField>();
  return _inputField.Get();
}

void Pyx_BlockSectionHeader_InputField::Awake() {
  Corvel::InputField* field = Field();
  // A limit of 0 is replaced like one that is too large, while a tighter one stays: 20 remains 20,
  // 200 becomes 64.
  if (field && (field->CharacterLimit() == 0 || field->CharacterLimit() > kMaxCharacters)) {
    field->SetCharacterLimit(kMaxCharacters);
  }
}

void Pyx_BlockSectionHeader_InputField::OnEnable() {
  // Read before listening starts, to catch text that was set while the component was disabled.
  UpdateValues();
  if (Corvel::InputField* field = Field()) {
    field->onValueChanged.AddListener({this, &Pyx_BlockSectionHeader_InputField::OnTextChanged});
    field->onEndEdit.AddListener({this, &Pyx_BlockSectionHeader_InputField::OnEditEnded});
  }
}

void Pyx_BlockSectionHeader_InputField::Start() { UpdateValues(); }

void Pyx_BlockSectionHeader_InputField::OnDisable() {
  if (Corvel::InputField* field = Field()) {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveListener({this, &Pyx_BlockSectionHeader_InputField::OnEditEnded});
  }
}

void Pyx_BlockSectionHeader_InputField::OnTextChanged(const std::string&) { UpdateValues(); }

// Blocks in the palette have no environment above them and keep any number.
void Pyx_BlockSectionHeader_InputField::OnEditEnded(const std::string&) { KeepWithinLargestNumber(); }

void Pyx_BlockSectionHeader_InputField::KeepWithinLargestNumber() {
  const Pyx_ProgrammingEnv* env = GetComponentInParent<Pyx_ProgrammingEnv>();
  Corvel::InputField* field = Field();
  if (!env || !field) return;
  const std::string text = field->GetText();
  std::string kept = env->WithinLargestNumber(text);
  // Text that is already within the limit is not written back.
  if (kept != text) field->SetText(kept);
}

void Pyx_BlockSectionHeader_InputField::UpdateValues() {
  Corvel::InputField* field = Field();
  // A missing field counts as empty text, so no earlier values linger.
  _values = Pyx_InputValues::FromText(field ? field->GetText() : std::string());
}
