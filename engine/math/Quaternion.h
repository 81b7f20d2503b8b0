#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace Corvel {

// A rotation as a unit quaternion. Euler angles are degrees applied Z, then X,
// then Y (roll, pitch, yaw): Euler(x, y, z) = yaw * pitch * roll. Yaw 0 faces
// +z and yaw +90 faces +x; pitch +90 looks down. The forward of q is
// q * Vector3::Forward(). The default value is the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Identity for a (near) zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Each angle in [0, 360). Pitch reads in [0, 90] or [270, 360); a rotation
  // that pitches past straight down reads as yaw and roll of 180 instead.
  // Looking straight up or down, the whole turn about the vertical reads as yaw.
  Vector3 EulerAngles() const;
  // Faces forward with the top as close to up as can be. Identity for a zero
  // forward; a forward along up is reached by the smallest tilt from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // The smallest rotation that turns direction from into direction to; a half
  // turn goes about the axis closest to Up.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Interpolation takes the shorter way round; t is clamped to [0, 1] except in
  // the Unclamped forms. At t = 0 and t = 1 the ends come back exactly as given.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegrees and lands on to exactly.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

  // The angle in degrees of the turn between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Inverse(Quaternion q);
  Quaternion Inverse() const { return Inverse(*this); }
  // Identity for a (near) zero quaternion.
  Quaternion Normalized() const;
  static Quaternion Normalize(Quaternion q) { return q.Normalized(); }
};

// a * b turns by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates a point or direction.
Vector3 operator*(Quaternion q, Vector3 v);

// Equal when the rotations are within float noise of each other (dot above
// 1 - 1e-6, about 0.16 degrees). q and -q are the same turn but compare
// unequal here; ApproxEqual treats them as equal.
constexpr bool operator==(Quaternion a, Quaternion b) {
  return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
// Component-wise |a - b| <= eps, or the same for -b.
bool ApproxEqual(Quaternion a, Quaternion b, float eps = 1e-4f);
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace Corvel
