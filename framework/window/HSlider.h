#pragma once
// A bar that shows a value between a minimum and a maximum by stretching its
// fill rectangle from the left edge: the fill's maximum anchor follows the
// value. Only what the loading window needs: no dragging, no handle.
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace Halvorn {

class HSlider : public Corvel::UiBehaviour {
public:
  // Heard after each change of the value, with the new value.
  Corvel::Event<float> onValueChanged;

  float MinValue() const { return _minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  float Value() const { return _value; }
  // Clamped to the range.
  void SetValue(float value);
  // The value as a fraction of the range; 0 for an empty range.
  float NormalizedValue() const;

  Corvel::RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(Corvel::RectTransform* fill);

private:
  void Clamp();
  void UpdateFill();

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _value = 0.0f;
  Corvel::Ref<Corvel::RectTransform> _fillRect;
};

} // namespace Halvorn
