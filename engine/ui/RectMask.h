#pragma once
// Clips everything below it to its own rectangle, for drawing and for ray
// casts alike: the viewport of a scroll view hides and ignores the blocks that
// are scrolled out of sight. Nested masks clip to the overlap.
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class RectMask : public UiBehaviour {};

} // namespace Corvel
