/*
 * Fits the width of the object's rectangle to the text of the input field on the same object.
 * OnEnable finds the field and subscribes to its changes, Start does a first Resize, and OnDisable
 * removes the same delegate.
 */
#include "blocks/model/Pyx_InputFieldDynamicResize.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Pyx_InputFieldDynamicResize::OnEnable() {
  _inputField = GetComponent<Corvel::InputField>();
  if (_inputField) _inputField->onValueChanged.AddListener({this, &Pyx_InputFieldDynamicResize::OnTextChanged});
}

void Pyx_InputFieldDynamicResize::OnDisable() {
  if (_inputField) _inputField->onValueChanged.RemoveListener({this, &Pyx_InputFieldDynamicResize::OnTextChanged});
}

void Pyx_InputFieldDynamicResize::OnTextChanged(const std::string&) { Resize(); }

void Pyx_InputFieldDynamicResize::Resize() {
  auto* rect = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  // The field is looked up only in OnEnable; until then Resize leaves the width alone.
  Corvel::Text* text = _inputField ? _inputField->TextComponent() : nullptr;
  if (!rect || !text) return;
  // With the default fields a text 50 wide gives 85.
  rect->SetSizeWithCurrentAnchors(Corvel::RectAxis::Horizontal, std::max(_minWidth, text->PreferredWidth() + _offset));
}
