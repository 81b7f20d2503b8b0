/*
 * Reads and writes item sizes through the rectangle, one axis at a time, and fits labels to their
 * text on top of that.
 */
#include "blocks/model/Pyx_ItemSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pyx_ItemSize {

Corvel::Vector2 Of(const Corvel::Transform* transform) {
  const Corvel::RectTransform* rect = Corvel::AsRectTransform(transform);
  return rect ? rect->Size() : Corvel::Vector2{0, 0};
}

// Layout runs every frame: an unchanged size marks nothing for rebuilding.
void Set(Corvel::Transform* transform, Corvel::Vector2 size) {
  Corvel::RectTransform* rect = Corvel::AsRectTransform(transform);
  if (!rect) return;
  Corvel::Vector2 current = rect->Size();
  if (current.x != size.x) rect->SetSizeWithCurrentAnchors(Corvel::RectAxis::Horizontal, size.x);
  if (current.y != size.y) rect->SetSizeWithCurrentAnchors(Corvel::RectAxis::Vertical, size.y);
}

Corvel::Vector2 LabelSize::Fit(Corvel::Transform* transform) {
  const Corvel::Text* text = transform ? transform->Owner()->GetComponent<Corvel::Text>() : nullptr;
  const Corvel::Vector2 now = Of(transform);
  if (!text) return now;
  // A size other than the last one set here came from outside and becomes the new minimum. From
  // 100 wide, a text needing 140.2 sets 141; the next call finds 141, keeps 100 as the minimum,
  // and a text needing 80 brings the width back to 100.
  if (now != _set) _least = now;
  _set = {std::max(_least.x, std::ceil(text->PreferredWidth())), std::max(_least.y, std::ceil(text->PreferredHeight()))};
  Set(transform, _set);
  return _set;
}

} // namespace Pyx_ItemSize
