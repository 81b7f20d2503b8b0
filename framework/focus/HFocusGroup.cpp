/*
 * Supplies the default behaviour of a focus group: finding its stops and acting on them.
 * Collection walks the hierarchy depth first from the owner and asks the virtual StopKind about
 * each object it reaches, so a derived group can change its stops by overriding that alone.
 * Enabling a group makes sure its world has a navigator.
 */
#include "framework/focus/HFocusGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "framework/focus/HFocusNavigator.h"

namespace Halvorn {

HFocusGroup* HFocusGroup::AddTo(Corvel::SceneObject* object, int order, eFocusKind kind) {
  if (!object) return nullptr;
  // A group already there is returned as it is; `order` and `kind` are then ignored.
  if (auto* known = object->GetComponent<HFocusGroup>()) return known;
  auto* group = object->AddComponent<HFocusGroup>();
  group->order = order;
  group->modal = kind == eFocusKind::Popup;
  return group;
}

void HFocusGroup::OnEnable() { HFocusNavigator::Ensure(Owner()->GetWorld()); }

bool HFocusGroup::Shows() const {
  return IsActiveAndEnabled() && Owner()->ActiveInHierarchy() && Corvel::CanvasGroup::AllowsInteraction(*Owner());
}

void HFocusGroup::CollectStops(std::vector<Corvel::SceneObject*>& stops) { CollectUnder(Owner(), stops); }

eFocusStop HFocusGroup::StopKind(const Corvel::SceneObject& object) const {
  auto* selectable = object.GetComponent<Corvel::Selectable>();
  return selectable && selectable->IsActiveAndEnabled() && selectable->IsInteractable() ? eFocusStop::Yes
                                                                                         : eFocusStop::No;
}

void HFocusGroup::CollectUnder(Corvel::SceneObject* root, std::vector<Corvel::SceneObject*>& stops) const {
  if (!root->ActiveSelf() || root->IsDestroyRequested()) return;
  // The owner carries this very group, so without this exception the walk would end at its first
  // object. A disabled nested group does not cut the walk, and its stops count as this group's.
  if (root != Owner()) {
    if (auto* nested = root->GetComponent<HFocusGroup>(); nested && nested->IsActiveAndEnabled()) return;
  }
  const eFocusStop kind = StopKind(*root);
  // Pushed before its children are visited, so a parent comes ahead of them in Tab order.
  if (kind != eFocusStop::No) stops.push_back(root);
  if (kind == eFocusStop::Whole) return;
  for (int i = 0; i < root->ChildCount(); ++i) CollectUnder(root->GetChild(i), stops);
}

bool HFocusGroup::Activate(Corvel::SceneObject* stop) {
  if (auto* button = stop->GetComponent<Corvel::Button>()) {
    // The first component found decides: a disabled button returns false even if the object also
    // has a toggle.
    if (!button->IsInteractable()) return false;
    button->Press();
    return true;
  }
  if (auto* toggle = stop->GetComponent<Corvel::Toggle>()) {
    if (!toggle->IsInteractable()) return false;
    toggle->SetIsOn(!toggle->IsOn());
    return true;
  }
  if (auto* field = stop->GetComponent<Corvel::InputField>()) {
    Corvel::EventSystem* events = Corvel::EventSystem::Current();
    if (events && events->CurrentSelectedObject() != stop) events->SetSelectedGameObject(stop);
    field->ActivateInputField();
    // Success is judged by the field's state after the call, so a field that did not take the
    // focus reports false.
    return field->IsFocused();
  }
  return false;
}

Corvel::SceneObject* HFocusGroup::OnKey(Corvel::SceneObject* stop, eFocusKey /*key*/) { return stop; }

} // namespace Halvorn
