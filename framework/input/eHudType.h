#pragma once
// Where a head-up display lives: over its target's screen position on a
// screen-space canvas, or in the world above its target.
#include <cstdint>

namespace Halvorn {

enum class eHudType : std::int32_t { Overlay2D = 0, World3D = 1, Max = 2, None = 3 };

} // namespace Halvorn
