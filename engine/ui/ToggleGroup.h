#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off.
// Unless switching off is allowed, the one that is on cannot be turned off by
// a click, and a group with none on turns its first toggle on when it starts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class Toggle;

class ToggleGroup : public UiBehaviour {
public:
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // `toggle` turned on: every other toggle of the group turns off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off forbidden, makes sure one toggle is on.
  void EnsureValidState();

  void Start() override;

private:
  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

} // namespace Corvel
