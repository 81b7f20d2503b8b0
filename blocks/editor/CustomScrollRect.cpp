#include "blocks/editor/CustomScrollRect.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

using Corvel::Input;
using Corvel::MouseButton;
using Corvel::PointerEventData;

bool CustomScrollRect::Translate(const PointerEventData& eventData, PointerEventData& out) const {
  out = eventData;
  if (!eventData.IsTouch() && eventData.button == MouseButton::Middle) {
    out.button = MouseButton::Left;
    return true;
  }
  if (Input::TouchCount() >= maximumTouchCount && maximumTouchCount > 0) {
    Corvel::Vector2 sum;
    for (int i = 0; i < maximumTouchCount; ++i) sum += Input::GetTouch(i).position;
    out.position = sum / static_cast<float>(maximumTouchCount);
    out.button = MouseButton::Left;
    return true;
  }
  // The left button on empty canvas: no block was taken at the press.
  if (!eventData.IsTouch() && eventData.button == MouseButton::Left) {
    Pyx_DragDropManager* editor = Pyx_DragDropManager::instance.Get();
    return !editor || !editor->CurrentDrag();
  }
  return false;
}

void CustomScrollRect::OnBeginDrag(PointerEventData& eventData) {
  PointerEventData translated;
  if (!Translate(eventData, translated)) return;
  _pan = Input::TouchCount() >= maximumTouchCount && eventData.IsTouch() ? Pan::Touch : Pan::Mouse;
  ScrollView::OnBeginDrag(translated);
}

void CustomScrollRect::OnDrag(PointerEventData& eventData) {
  if (_pan == Pan::None) return;
  PointerEventData translated;
  if (Translate(eventData, translated)) {
    ScrollView::OnDrag(translated);
  } else if (_pan == Pan::Touch) {
    OnEndDrag(eventData);
  }
}

// Ends the pan whatever is still down: with the second finger lifted first,
// the count of touches no longer says that a pan is going on.
void CustomScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (_pan == Pan::None) return;
  PointerEventData translated = eventData;
  translated.button = MouseButton::Left;
  _pan = Pan::None;
  ScrollView::OnEndDrag(translated);
}
