#pragma once
// Where content sits inside a rectangle: text in a label, children in a
// layout group. Numbered row by row from the top-left, so that value % 3 is
// the column (0 left, 1 centre, 2 right) and value / 3 the row (0 top).
#include <cstdint>

namespace Corvel {

enum class TextAnchor : std::int32_t {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 for top, 0.5 for middle, 1 for bottom: the share of free space above.
constexpr float VerticalFraction(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace Corvel
