/*
 * Fits the width of the object's rectangle to the caption of the dropdown on the same object.
 * Enabling subscribes to selection changes, disabling removes that same delegate, and each change
 * runs Resize.
 */
#include "blocks/model/Pyx_DropdownDynamicResize.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Pyx_DropdownDynamicResize::OnEnable() {
  _dropdown = GetComponent<Corvel::Dropdown>();
  if (_dropdown) _dropdown->onValueChanged.AddListener({this, &Pyx_DropdownDynamicResize::OnSelectionChanged});
}

void Pyx_DropdownDynamicResize::OnDisable() {
  if (_dropdown) _dropdown->onValueChanged.RemoveListener({this, &Pyx_DropdownDynamicResize::OnSelectionChanged});
}

void Pyx_DropdownDynamicResize::OnSelectionChanged(int) { Resize(); }

void Pyx_DropdownDynamicResize::Resize() {
  // Resize is public and can be called before OnEnable has filled the reference, so it is looked
  // up here too.
  if (!_dropdown) _dropdown = GetComponent<Corvel::Dropdown>();
  auto* rect = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  Corvel::Text* caption = _dropdown ? _dropdown->CaptionText() : nullptr;
  if (!rect || !caption) return;
  // With the default fields a caption 20 wide gives max(70, 55) = 70, and one 60 wide gives 95.
  rect->SetSizeWithCurrentAnchors(Corvel::RectAxis::Horizontal,
                                  std::max(_minWidth, caption->PreferredWidth() + _offset));
}
