#pragma once
// A shadow in all four diagonal directions, which reads as an outline: the
// highlight of the input slot that a dragged operation would fill.
#include "engine/ui/Shadow.h"

namespace Corvel {

class Outline : public Shadow {
public:
  std::vector<Vector2> CopyOffsets() const override;
};

} // namespace Corvel
