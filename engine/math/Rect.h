#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace Corvel {

// An axis-aligned rectangle in screen or canvas units: (x, y) is the min
// corner (bottom-left, y up), width and height are not negative. Contains
// counts the min edges in and the max edges out, so rectangles that tile a
// panel never both claim a pointer on their shared edge.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }

  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  // True when the two share some area; touching edges do not overlap.
  constexpr bool Overlaps(Rect other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, Rect rect);

}  // namespace Corvel
