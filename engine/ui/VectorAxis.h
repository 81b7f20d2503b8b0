#pragma once
// One coordinate of a 2D vector by axis number (0 = x, 1 = y), for the code
// that treats both axes alike: layout groups, rectangles, scroll views.
#include "engine/math/Vector2.h"

namespace Corvel {

inline float& AxisValue(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisValue(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace Corvel
