/*
 * Supplies the single copy of a plain shadow, at the current effect distance.
 */
#include "engine/ui/Shadow.h"

namespace Corvel {

std::vector<Vector2> Shadow::CopyOffsets() const { return {EffectDistance()}; }

} // namespace Corvel
