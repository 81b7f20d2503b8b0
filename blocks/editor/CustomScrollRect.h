#pragma once
// The coding canvas's scroll view. One finger (or the left mouse button)
// belongs to the block editor, so the canvas pans with two fingers, at
// their mid-point, with the middle mouse button, with the wheel, and with
// the left button dragged where no block was pressed. A two-finger pan
// ends as soon as fewer fingers stay down, however they lift.
#include "engine/ui/ScrollView.h"

class CustomScrollRect : public Corvel::ScrollView {
public:
  void OnBeginDrag(Corvel::PointerEventData& eventData) override;
  void OnDrag(Corvel::PointerEventData& eventData) override;
  void OnEndDrag(Corvel::PointerEventData& eventData) override;

  int maximumTouchCount = 2;

private:
  enum class Pan : int { None, Mouse, Touch };
  // The event as the ordinary scroll view should see it; false when the
  // drag is left to the block editor.
  bool Translate(const Corvel::PointerEventData& eventData, Corvel::PointerEventData& out) const;

  Pan _pan = Pan::None;
};
