#pragma once
// Base of the UI toolkit's behaviours. It keeps the rectangle's cache of UI
// parts (UiParts.h) honest: every enable and disable tells the rectangle to
// look again. Subclasses that override OnEnable or OnDisable call the base
// first. A UI behaviour belongs on an object with a RectTransform; on a plain
// transform it is neither drawn nor hit.
#include "engine/core/Behaviour.h"

namespace Corvel {

class RectTransform;

class UiBehaviour : public Behaviour {
public:
  // The object's rectangle, or null when it has a plain transform.
  RectTransform* GetRectTransform() const;

  // The rectangle of this object changed size or pivot.
  virtual void OnRectTransformDimensionsChange() {}

  void OnEnable() override;
  void OnDisable() override;
};

} // namespace Corvel
