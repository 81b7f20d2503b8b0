#pragma once
// The sizes a layout group reads from a child: the answers of the child's
// layout elements (ILayoutElement.h), combined by priority. Defaults are 0;
// the preferred size is never below the minimum.
#include "engine/ui/RectTransform.h"

namespace Corvel {

class ILayoutElement;

class LayoutUtility {
public:
  static float GetMinSize(const RectTransform& rect, RectAxis axis);
  static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
  static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Horizontal); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, RectAxis::Vertical); }

private:
  using Property = float (ILayoutElement::*)(RectAxis) const;
  static float GetLayoutProperty(const RectTransform& rect, Property property, RectAxis axis);
};

} // namespace Corvel
