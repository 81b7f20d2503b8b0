/*
 * Chooses one size from the layout elements on a child: the highest priority with a non-negative
 * answer wins, and equal priorities yield the larger value.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/ILayoutElement.h"

namespace Corvel {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, RectAxis axis) {
  float value = 0.0f;
  int bestPriority = std::numeric_limits<int>::min();
  for (const ILayoutElement* element : rect.Parts().layoutElements) {
    int priority = element->LayoutPriority();
    if (priority < bestPriority) continue;
    float answer = (element->*property)(axis);
    // An unset answer does not claim its priority, so lower ones still count: -1 at priority 1 and
    // 40 at priority 0 give 40.
    if (answer < 0.0f) continue;
    if (priority > bestPriority) {
      value = answer;
      bestPriority = priority;
    } else {
      value = std::max(value, answer);
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis) {
  return GetLayoutProperty(rect, &ILayoutElement::MinSize, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis) {
  return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect, &ILayoutElement::PreferredSize, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis) {
  return GetLayoutProperty(rect, &ILayoutElement::FlexibleSize, axis);
}

} // namespace Corvel
