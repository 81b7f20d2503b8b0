/*
 * Offers four shadow offsets, one for each combination of signs.
 */
#include "engine/ui/Outline.h"

namespace Corvel {

std::vector<Vector2> Outline::CopyOffsets() const {
  Vector2 d = EffectDistance();
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

} // namespace Corvel
