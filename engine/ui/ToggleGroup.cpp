/*
 * Keeps the list of toggles in a group and turns the others off when one goes on. Toggles add and
 * remove themselves as they are enabled, disabled or given another group, and call NotifyToggleOn
 * when they turn on. Turning a toggle off does not call back into the group, so this exchange ends
 * after one round.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Corvel {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (const Ref<Toggle>& ref : _toggles) {
    if (ref.Get() == &toggle) return;
  }
  _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Also drops references whose toggle is gone.
  std::erase_if(_toggles, [&](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // Works on a copy, because a listener may enable or disable toggles and so change _toggles
  // during the loop.
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& ref : toggles) {
    Toggle* other = ref.Get();
    if (!other || other == &toggle) continue;
    if (sendCallback) other->SetIsOn(false);
    else other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& ref) { return ref && ref->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& ref : _toggles) {
    if (ref && ref->IsOn()) on.push_back(ref.Get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool allowed = _allowSwitchOff;
  _allowSwitchOff = true;
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (const Ref<Toggle>& ref : toggles) {
    if (!ref) continue;
    if (sendCallback) ref->SetIsOn(false);
    else ref->SetIsOnWithoutNotify(false);
  }
  _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  if (_allowSwitchOff || AnyTogglesOn()) return;
  for (const Ref<Toggle>& ref : _toggles) {
    if (ref) {
      ref->SetIsOn(true);
      // Stops at once: one toggle is enough, and the listeners just called may have changed
      // _toggles.
      return;
    }
  }
}

void ToggleGroup::Start() { EnsureValidState(); }

} // namespace Corvel
