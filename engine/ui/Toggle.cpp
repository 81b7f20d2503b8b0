#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace Corvel {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _graphic.Reset(graphic);
  ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get(); old && IsActiveAndEnabled()) old->UnregisterToggle(*this);
  _group.Reset(group);
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
}

// The group is told before listeners hear the new value, so a listener that
// reads the group sees it settled.
void Toggle::Set(bool value, bool notify) {
  if (value == _isOn) return;
  _isOn = value;
  ToggleGroup* group = _group.Get();
  if (group && IsActiveAndEnabled() && _isOn) group->NotifyToggleOn(*this, notify);
  ShowCheck();
  if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  ToggleGroup* group = _group.Get();
  // The one toggle on in a group that must keep one stays on.
  if (_isOn && group && !group->AllowSwitchOff()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = _group.Get()) {
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
  }
  ShowCheck();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

void Toggle::ShowCheck() {
  if (Graphic* graphic = _graphic.Get()) graphic->SetFadeAlpha(_isOn ? 1.0f : 0.0f);
}

} // namespace Corvel
