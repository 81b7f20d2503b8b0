#pragma once
// Keeps a dropdown as wide as its caption: max(70, the caption's preferred
// width + 35) on every change of the selection; the height stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Dropdown;
}

class Pyx_DropdownDynamicResize : public Corvel::Behaviour {
public:
  void Resize();

  float _minWidth = 70;
  float _offset = 35;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnSelectionChanged(int index);

  Corvel::Ref<Corvel::Dropdown> _dropdown;
};
