#include "engine/math/Quaternion.h"

#include <cmath>
#include <ostream>

namespace Corvel {

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// Rotations closer than this (as a dot product) slerp as a normalised lerp,
// where sin(angle) would divide by almost nothing.
constexpr double kSlerpLinearAbove = 0.9995;
// Below this cosine of the pitch the view is straight up or down and the whole
// turn about the vertical is read as yaw.
constexpr double kGimbalLockCosine = 1e-5;
// Angles this close under 360 read as 0, so yaw 0 never reads 359.99999.
constexpr double kFullTurnSnap = 1e-4;

// The rotation matrix of a quaternion, in double: the Euler read-back loses
// less near gimbal lock.
struct Matrix3 {
  double m[3][3];
};

Matrix3 ToMatrix(Quaternion q) {
  double x = q.x, y = q.y, z = q.z, w = q.w;
  double norm = x * x + y * y + z * z + w * w;
  double s = norm > 0.0 ? 2.0 / norm : 0.0;
  return {{{1.0 - s * (y * y + z * z), s * (x * y - w * z), s * (x * z + w * y)},
           {s * (x * y + w * z), 1.0 - s * (x * x + z * z), s * (y * z - w * x)},
           {s * (x * z - w * y), s * (y * z + w * x), 1.0 - s * (x * x + y * y)}}};
}

// The rotation whose columns are the given orthonormal axes.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
  double m00 = right.x, m10 = right.y, m20 = right.z;
  double m01 = up.x, m11 = up.y, m21 = up.z;
  double m02 = forward.x, m12 = forward.y, m22 = forward.z;
  double trace = m00 + m11 + m22;
  double x, y, z, w;
  // Divide by the largest of the four candidates for stability.
  if (trace > 0.0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    w = 0.25 * s, x = (m21 - m12) / s, y = (m02 - m20) / s, z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    w = (m21 - m12) / s, x = 0.25 * s, y = (m01 + m10) / s, z = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    w = (m02 - m20) / s, x = (m01 + m10) / s, y = 0.25 * s, z = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    w = (m10 - m01) / s, x = (m02 + m20) / s, y = (m12 + m21) / s, z = 0.25 * s;
  }
  return Quaternion{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                    static_cast<float>(w)}
      .Normalized();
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

float ToDegrees0To360(double radians) {
  double degrees = std::fmod(radians * kRadToDeg, 360.0);
  if (degrees < 0.0) {
    degrees += 360.0;
  }
  if (degrees >= 360.0 - kFullTurnSnap) {
    degrees = 0.0;
  }
  return static_cast<float>(degrees) + 0.0f;  // + 0 turns -0 into 0
}

Quaternion Weighted(Quaternion a, double wa, Quaternion b, double wb) {
  auto mix = [&](float ca, float cb) { return static_cast<float>(ca * wa + cb * wb); };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w)};
}

Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) {
    return Identity();
  }
  double half = degrees * kDegToRad * 0.5;
  float s = static_cast<float>(std::sin(half));
  return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // yaw * pitch * roll multiplied out, from half angles.
  double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  return {static_cast<float>(sx * cy * cz + cx * sy * sz),
          static_cast<float>(cx * sy * cz - sx * cy * sz),
          static_cast<float>(cx * cy * sz - sx * sy * cz),
          static_cast<float>(cx * cy * cz + sx * sy * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  // With R = Ry * Rx * Rz: m12 = -sin(pitch), (m02, m22) = cos(pitch) *
  // (sin, cos)(yaw), and yaw - roll (looking down) or yaw + roll (looking up)
  // comes well-conditioned from the other corner, even at the lock itself.
  Matrix3 matrix = ToMatrix(*this);
  const auto& m = matrix.m;
  double sinPitch = -m[1][2];
  double cosPitch = std::hypot(m[0][2], m[2][2]);
  double pitch = std::atan2(sinPitch, cosPitch);
  bool down = sinPitch >= 0.0;
  double combined = down ? std::atan2(m[0][1] - m[2][0], m[0][0] + m[2][1])
                         : std::atan2(-(m[2][0] + m[0][1]), m[0][0] - m[2][1]);
  double yaw = combined;
  double roll = 0.0;
  if (cosPitch > kGimbalLockCosine) {
    yaw = std::atan2(m[0][2], m[2][2]);
    roll = down ? yaw - combined : combined - yaw;
  }
  return {ToDegrees0To360(pitch), ToDegrees0To360(yaw), ToDegrees0To360(roll)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 front = forward.Normalized();
  if (front == Vector3::Zero()) {
    return Identity();
  }
  Vector3 right = Vector3::Cross(up, front).Normalized();
  if (right == Vector3::Zero()) {
    return FromToRotation(Vector3::Forward(), front);
  }
  return FromAxes(right, Vector3::Cross(front, right), front);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) {
    return Identity();
  }
  float cosine = Vector3::Dot(a, b);
  if (cosine < -1.0f + 1e-6f) {
    return AngleAxis(180.0f, HalfTurnAxis(a));
  }
  // (a x b, 1 + a.b) is the double of the half-way rotation before normalising.
  Vector3 axis = Vector3::Cross(a, b);
  return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  // The ends come back as given, never negated: a turn that reaches its target
  // must compare equal to it.
  if (t == 0.0f || t == 1.0f) {
    return t == 0.0f ? a : b;
  }
  double cosine = Dot(a, b);
  if (cosine < 0.0) {
    b = Negated(b);  // the same rotation, the short way round
    cosine = -cosine;
  }
  if (cosine > kSlerpLinearAbove) {
    return Weighted(a, 1.0 - t, b, t).Normalized();
  }
  double angle = std::acos(cosine);
  double sine = std::sin(angle);
  return Weighted(a, std::sin((1.0 - t) * angle) / sine, b, std::sin(t * angle) / sine).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (t == 0.0f || t == 1.0f) {
    return t == 0.0f ? a : b;
  }
  if (Dot(a, b) < 0.0f) {
    b = Negated(b);
  }
  return Weighted(a, 1.0 - t, b, t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) {
    return to;
  }
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float cosine = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  if (cosine > 1.0f - 1e-6f) {
    return 0.0f;  // the rotations compare equal
  }
  return static_cast<float>(std::acos(cosine) * 2.0 * kRadToDeg);
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float norm = Dot(q, q);
  if (norm <= 0.0f) {
    return Identity();
  }
  return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::Normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length <= Mathf::kEpsilon) {
    return Identity();
  }
  return {x / length, y / length, z / length, w / length};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + w t + u x t with u the vector part and t = 2 u x v.
  Vector3 u{q.x, q.y, q.z};
  Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

bool ApproxEqual(Quaternion a, Quaternion b, float eps) {
  auto close = [eps](Quaternion p, Quaternion q) {
    return std::fabs(p.x - q.x) <= eps && std::fabs(p.y - q.y) <= eps &&
           std::fabs(p.z - q.z) <= eps && std::fabs(p.w - q.w) <= eps;
  };
  return close(a, b) || close(a, Negated(b));
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace Corvel
