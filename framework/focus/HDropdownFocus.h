#pragma once
// The opened list of a dropdown that the keyboard reached, as a popup in
// the Tab order: its stops are the list's items, the chosen one focused
// first. Up and Down walk them, Enter or Space picks the focused one as a
// click on it would, Escape closes the list with no change; either way the
// focus goes back to the dropdown, in the group it was a stop of.
#include <vector>

#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"

namespace Corvel {
class Dropdown;
}

namespace Halvorn {

class HDropdownFocus : public HFocusGroup {
public:
  // Opens `dropdown`'s list as a group of `order` over `from` and puts the
  // focus on its chosen item; null when there is nothing to choose from or
  // the list did not open.
  static HDropdownFocus* Open(Corvel::Dropdown& dropdown, HFocusGroup& from, int order);

  eFocusStop StopKind(const Corvel::SceneObject& object) const override;
  bool Activate(Corvel::SceneObject* stop) override;
  Corvel::SceneObject* OnKey(Corvel::SceneObject* stop, eFocusKey key) override;

  void Update() override;

private:
  int IndexOf(const Corvel::SceneObject* stop) const;
  std::vector<Corvel::SceneObject*> Items() const;
  void Close();

  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Corvel::Ref<HFocusGroup> _from;
};

} // namespace Halvorn
