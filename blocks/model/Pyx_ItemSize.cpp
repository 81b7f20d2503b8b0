#include "blocks/model/Pyx_ItemSize.h"

#include "engine/ui/RectTransform.h"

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

} // namespace Pyx_ItemSize
