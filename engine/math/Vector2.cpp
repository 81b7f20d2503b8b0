/*
 * Implements the parts of Vector2 that need a square root or arc cosine: Distance, Normalized and
 * MoveTowards all measure through Magnitude, while Angle works in double from the squared lengths.
 */
#include "engine/math/Vector2.h"

#include <cmath>
#include <ostream>

namespace Corvel {

namespace {
// Below this product of lengths an angle means nothing.
constexpr double kAngleMinLengthProduct = 1e-15;
}  // namespace

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
  float magnitude = Magnitude();
  return magnitude > Mathf::kEpsilon ? *this / magnitude : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 toTarget = target - current;
  float distance = toTarget.Magnitude();
  // The zero test keeps the division below from becoming 0 / 0. A negative step never lands and
  // moves away from target instead: from (0, 0) towards (10, 0) by -2 gives (-2, 0).
  if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  // Double precision keeps small angles from collapsing to 0 inside acos.
  double lengths = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
  if (lengths < kAngleMinLengthProduct) {
    return 0.0f;
  }
  double dot = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y) / lengths;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  dot = dot < -1.0 ? -1.0 : (dot > 1.0 ? 1.0 : dot);
  return static_cast<float>(std::acos(dot) * 180.0 / 3.14159265358979323846);
}

bool ApproxEqual(Vector2 a, Vector2 b, float eps) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

}  // namespace Corvel
