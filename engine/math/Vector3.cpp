#include "engine/math/Vector3.h"

#include <cmath>
#include <ostream>

namespace Corvel {

namespace {
// Below this product of lengths an angle means nothing.
constexpr double kAngleMinLengthProduct = 1e-15;
// Directions closer than this (as 1 - cos) interpolate linearly.
constexpr double kParallelTolerance = 1e-7;

double DotD(Vector3 a, Vector3 b) {
  return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
         static_cast<double>(a.z) * b.z;
}

// The axis a half turn away from the unit vector dir goes about: at right
// angles to dir and as close to Up as can be, so a unit facing back turns on
// the spot instead of tumbling over.
Vector3 HalfTurnAxis(Vector3 dir) {
  Vector3 perpendicular = Vector3::ProjectOnPlane(Vector3::Up(), dir).Normalized();
  if (perpendicular == Vector3::Zero()) {
    perpendicular = Vector3::ProjectOnPlane(Vector3::Right(), dir).Normalized();
  }
  return perpendicular;
}
}  // namespace

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
  float magnitude = Magnitude();
  return magnitude > Mathf::kEpsilon ? *this / magnitude : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  // A look that is told to go all the way must end exactly on its target.
  if (t == 0.0f || t == 1.0f) {
    return t == 0.0f ? a : b;
  }
  float lengthA = a.Magnitude();
  float lengthB = b.Magnitude();
  if (lengthA <= Mathf::kEpsilon || lengthB <= Mathf::kEpsilon) {
    return LerpUnclamped(a, b, t);
  }
  Vector3 dirA = a / lengthA;
  Vector3 dirB = b / lengthB;
  double cosine = DotD(dirA, dirB);
  if (cosine > 1.0 - kParallelTolerance) {
    return LerpUnclamped(a, b, t);
  }
  // Rotate dirA in the plane it spans with dirB: dirA cos(phi) + perp sin(phi).
  Vector3 perpendicular = (dirB - dirA * static_cast<float>(cosine)).Normalized();
  if (cosine < -1.0 + kParallelTolerance || perpendicular == Zero()) {
    perpendicular = Vector3::Cross(HalfTurnAxis(dirA), dirA);
  }
  double angle = std::acos(cosine < -1.0 ? -1.0 : cosine);
  double phi = angle * t;
  Vector3 dir = dirA * static_cast<float>(std::cos(phi)) + perpendicular * static_cast<float>(std::sin(phi));
  return dir * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 toTarget = target - current;
  float distance = toTarget.Magnitude();
  if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  // Double precision keeps small angles from collapsing to 0 inside acos.
  double lengths = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
  if (lengths < kAngleMinLengthProduct) {
    return 0.0f;
  }
  double cosine = DotD(from, to) / lengths;
  cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqrLength = onNormal.SqrMagnitude();
  if (sqrLength <= Mathf::kEpsilon * Mathf::kEpsilon) {
    return Zero();
  }
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - Project(v, planeNormal);
}

bool ApproxEqual(Vector3 a, Vector3 b, float eps) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace Corvel
