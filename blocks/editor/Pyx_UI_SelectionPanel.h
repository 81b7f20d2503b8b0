#pragma once
// One page of the palette: a vertical layout group stacking its entries.
// After the layout group has placed them (at the end of the frame), the
// page becomes as tall as they need, so its scroll view scrolls them all.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
class VerticalLayoutGroup;
} // namespace Corvel

class Pyx_UI_SelectionPanel : public Corvel::Behaviour {
public:
  void UpdateLayout();

protected:
  void Awake() override;
  void Start() override { UpdateLayout(); }

private:
  Corvel::Ref<Corvel::VerticalLayoutGroup> _layoutGroup;
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
};
