#pragma once
// A 4 × 4 matrix of floats, stored column by column the way OpenGL reads
// it, for cameras and the placement of meshes. Points are column vectors:
// (a * b) * p applies b first. Projections map the camera's left-handed view
// space (x right, y up, z forward) to clip space with depth -1 at the near
// plane and +1 at the far plane.
#include <array>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
};

struct Matrix4x4 {
  // m[column * 4 + row].
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static constexpr Matrix4x4 Identity() { return {}; }
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 scale);
  // Scales, then rotates, then translates: a transform's local placement.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // `verticalFovDegrees` spans the full height; `aspect` is width ÷ height.
  static Matrix4x4 Perspective(float verticalFovDegrees, float aspect, float near, float far);
  // A box of view space [left, right] × [bottom, top] × [near, far].
  static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);

  constexpr float Get(int row, int column) const { return m[static_cast<unsigned>(column * 4 + row)]; }
  constexpr void Set(int row, int column, float value) { m[static_cast<unsigned>(column * 4 + row)] = value; }

  // The zero matrix when this one cannot be inverted.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  Vector4 operator*(Vector4 v) const;
  // With the projective divide; a point on the plane w = 0 comes back unchanged in x, y, z.
  Vector3 MultiplyPoint(Vector3 point) const;
  // For affine matrices: rotation, scale and translation only.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Rotation and scale only: directions and offsets.
  Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
// Element-wise |a - b| <= eps.
bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f);
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix);

} // namespace Corvel
