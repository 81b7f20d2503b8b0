/*
 * Keeps a value inside a range and shows it through the fill's right anchor. Changes to the value
 * or to either bound pass through SetValue, which clamps, updates the fill and then notifies.
 */
#include "framework/window/HSlider.h"

#include <algorithm>

namespace Halvorn {

void HSlider::SetMinValue(float value) {
  _minValue = value;
  Clamp();
}

void HSlider::SetMaxValue(float value) {
  _maxValue = value;
  Clamp();
}

void HSlider::SetValue(float value) {
  const float before = _value;
  // std::clamp needs its low bound first, so the two are sorted in case the minimum exceeds the
  // maximum.
  _value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  UpdateFill();
  if (_value != before) onValueChanged.Invoke(_value);
}

float HSlider::NormalizedValue() const {
  if (_maxValue == _minValue) return 0.0f;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void HSlider::SetFillRect(Corvel::RectTransform* fill) {
  _fillRect = fill;
  UpdateFill();
}

void HSlider::Clamp() { SetValue(_value); }

void HSlider::UpdateFill() {
  Corvel::RectTransform* fill = _fillRect.Get();
  if (!fill) return;
  fill->SetAnchors({0.0f, 0.0f}, {NormalizedValue(), 1.0f});
}

} // namespace Halvorn
