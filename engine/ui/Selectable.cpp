/*
 * Turns pointer and selection events into three flags, derives one state from them and shows it as
 * a tint. Handlers and setters store their change first and then call EvaluateAndTransition, which
 * passes CurrentSelectionState to DoStateTransition. While the object is inactive or disabled,
 * changes are only stored; OnEnable brings the tint up to date.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Corvel {

Color ColorBlock::For(SelectionState state) const {
  // A value outside the enum falls back to the normal colour.
  Color c = normalColor;
  switch (state) {
    case SelectionState::Normal: c = normalColor; break;
    case SelectionState::Highlighted: c = highlightedColor; break;
    case SelectionState::Pressed: c = pressedColor; break;
    case SelectionState::Selected: c = selectedColor; break;
    case SelectionState::Disabled: c = disabledColor; break;
  }
  return c * colorMultiplier;
}

void Selectable::SetInteractable(bool value) {
  _interactable = value;
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  // The object's own flag is tested first; without an owner the answer is false.
  return _interactable && Owner() && CanvasGroup::AllowsInteraction(*Owner());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  _targetGraphic.Reset(graphic);
  EvaluateAndTransition();
}

void Selectable::SetTransition(SelectableTransition transition) {
  _transition = transition;
  EvaluateAndTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  EvaluateAndTransition();
}

// The order sets the priority. After a click the widget usually holds the selection, so it shows
// Selected, not Highlighted, while the pointer is still over it.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::Current();
  // Does nothing without an event system, or while a selection change is already under way, so
  // changes do not nest.
  if (system && !system->AlreadySelecting()) system->SetSelectedGameObject(Owner());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left) return;
  if (IsInteractable() && eventData.eventSystem) eventData.eventSystem->SetSelectedGameObject(Owner(), eventData);
  // Recorded even when not interactable, so enabling interaction while the button is still held
  // shows Pressed.
  _pointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != MouseButton::Left) return;
  _pointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  EvaluateAndTransition();
}

// Without a target graphic set, the graphic on the same object is the one.
void Selectable::Awake() {
  if (!_targetGraphic) _targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  UiBehaviour::OnEnable();
  EventSystem* system = EventSystem::Current();
  // OnDisable leaves this flag alone and the selection may have moved meanwhile, so it is read
  // afresh from the event system.
  _hasSelection = system && system->CurrentSelectedObject() == Owner();
  EvaluateAndTransition();
}

void Selectable::OnDisable() {
  UiBehaviour::OnDisable();
  // Hover and press are forgotten, so the widget does not come back highlighted or pressed from
  // before it was disabled.
  _pointerInside = false;
  _pointerDown = false;
  if (Graphic* graphic = _targetGraphic.Get(); graphic && _transition == SelectableTransition::ColorTint) {
    // Set directly because EvaluateAndTransition does nothing on a disabled widget; a state tint
    // would otherwise stay on the graphic.
    graphic->SetTint(Color::White());
  }
}

void Selectable::EvaluateAndTransition() {
  if (!IsActiveAndEnabled()) return;
  DoStateTransition(CurrentSelectionState());
}

// Subclasses can override this to show states differently; the base touches the graphic only for
// ColorTint.
void Selectable::DoStateTransition(SelectionState state) {
  Graphic* graphic = _targetGraphic.Get();
  if (!graphic || _transition != SelectableTransition::ColorTint) return;
  graphic->SetTint(_colors.For(state));
}

} // namespace Corvel
