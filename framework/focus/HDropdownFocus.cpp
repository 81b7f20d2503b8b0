/*
 * Runs the keyboard focus of an opened dropdown by hanging a modal focus group on the list object
 * itself. The items are read afresh from the dropdown at each call, and a stop's position among
 * them is the value a pick sets. Picking and Escape both end in Close, which drops the dropdown
 * reference, so the group has no stops from then on.
 */
#include "framework/focus/HDropdownFocus.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "framework/focus/HFocusNavigator.h"

namespace Halvorn {

HDropdownFocus* HDropdownFocus::Open(Corvel::Dropdown& dropdown, HFocusGroup& from, int order) {
  HFocusNavigator* navigator = HFocusNavigator::Instance();
  if (!navigator || dropdown.Options().empty()) return nullptr;
  dropdown.Show();
  Corvel::SceneObject* list = dropdown.List();
  if (!list) return nullptr;
  auto* group = list->AddComponent<HDropdownFocus>();
  group->order = order;
  group->modal = true;
  group->_dropdown = &dropdown;
  group->_from = &from;
  const std::vector<Corvel::SceneObject*> items = group->Items();
  // With no items `last` would be -1, and std::clamp is undefined when its upper bound lies below
  // its lower one. The group is still returned, but the focus stays where it was.
  if (items.empty()) return group;
  const int last = static_cast<int>(items.size()) - 1;
  navigator->Focus(group, items[static_cast<std::size_t>(std::clamp(dropdown.Value(), 0, last))]);
  return group;
}

std::vector<Corvel::SceneObject*> HDropdownFocus::Items() const {
  std::vector<Corvel::SceneObject*> items;
  if (const Corvel::Dropdown* dropdown = _dropdown.Get()) {
    for (Corvel::Toggle* item : dropdown->Items()) items.push_back(item->Owner());
  }
  return items;
}

int HDropdownFocus::IndexOf(const Corvel::SceneObject* stop) const {
  const std::vector<Corvel::SceneObject*> items = Items();
  const auto at = std::find(items.begin(), items.end(), stop);
  return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

eFocusStop HDropdownFocus::StopKind(const Corvel::SceneObject& object) const {
  return IndexOf(&object) >= 0 ? eFocusStop::Whole : eFocusStop::No;
}

bool HDropdownFocus::Activate(Corvel::SceneObject* stop) {
  Corvel::Dropdown* dropdown = _dropdown.Get();
  const int index = IndexOf(stop);
  if (!dropdown || index < 0) return false;
  dropdown->SetValue(index);
  Close();
  return true;
}

Corvel::SceneObject* HDropdownFocus::OnKey(Corvel::SceneObject* stop, eFocusKey key) {
  if (key != eFocusKey::Up && key != eFocusKey::Down) return stop;
  const std::vector<Corvel::SceneObject*> items = Items();
  const int at = IndexOf(stop);
  const int next = at + (key == eFocusKey::Down ? 1 : -1);
  // The walk does not wrap: of three items, Down on index 2 gives 3 and stays put. `at` needs its
  // own test, since Down on an unknown stop (-1) would give 0 and jump to the first item.
  if (at < 0 || next < 0 || next >= static_cast<int>(items.size())) return stop;
  return items[static_cast<std::size_t>(next)];
}

void HDropdownFocus::Update() {
  if (Corvel::Input::GetKeyDown(Corvel::KeyCode::Escape)) Close();
}

// The list goes at the end of the frame, this group with it.
void HDropdownFocus::Close() {
  Corvel::Ref<Corvel::Dropdown> dropdown = _dropdown;
  Corvel::Ref<HFocusGroup> from = _from;
  // Reset before hiding, so a second Close on this group returns at the next check; the local
  // copies carry the rest.
  _dropdown.Reset();
  if (!dropdown) return;
  dropdown->Hide();
  HFocusNavigator* navigator = HFocusNavigator::Instance();
  if (navigator && from && from->Shows()) navigator->Focus(from.Get(), dropdown->Owner());
}

} // namespace Halvorn
