#include "blocks/model/Pyx_ItemSize.h"

#include "engine/ui/RectTransform.h"

namespace Pyx_ItemSize {

Corvel::Vector2 Of(const Corvel::Transform* transform) {
  auto* rect = dynamic_cast<const Corvel::RectTransform*>(transform);
  return rect ? rect->Size() : Corvel::Vector2{0, 0};
}

} // namespace Pyx_ItemSize
