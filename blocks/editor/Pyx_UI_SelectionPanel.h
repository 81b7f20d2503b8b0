#pragma once
// One page of the palette: a vertical layout group stacking its entries.
// After the layout group has placed them (at the end of the frame), the
// page becomes as tall as they need, and a page that shows makes the
// scroll view's content (its parent) as tall, so the scroll reaches its
// last entry. It measures again whenever it is shown.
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
  void OnEnable() override { UpdateLayout(); }
  void Start() override { UpdateLayout(); }

private:
  Corvel::Ref<Corvel::VerticalLayoutGroup> _layoutGroup;
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
};
