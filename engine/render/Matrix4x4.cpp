/*
 * Builds, combines, inverts and applies 4 × 4 matrices. The builders start from the identity that
 * a default Matrix4x4 holds and write only the elements that differ from it, so one that needs
 * zeros elsewhere has to clear first. Most code goes through Get and Set, which take the row
 * before the column and hide the column-by-column storage; Inverse and ApproxEqual index the array
 * directly. Nothing here changes its operands: each operation returns a new value.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace Corvel {

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  Matrix4x4 t;
  t.Set(0, 3, offset.x);
  t.Set(1, 3, offset.y);
  t.Set(2, 3, offset.z);
  return t;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // The formula below gives a pure rotation only for a unit quaternion; any other length would mix
  // scaling into the result.
  q = q.Normalized();
  float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r;
  // A quarter turn about y has y = w ≈ 0.707, so element (0, 2) becomes 2 * 0.5 = 1 and (2, 2)
  // becomes 1 - 2 * 0.5 = 0: forward (0, 0, 1) turns into right (1, 0, 0).
  r.Set(0, 0, 1 - 2 * (y * y + z * z));
  r.Set(0, 1, 2 * (x * y - w * z));
  r.Set(0, 2, 2 * (x * z + w * y));
  r.Set(1, 0, 2 * (x * y + w * z));
  r.Set(1, 1, 1 - 2 * (x * x + z * z));
  r.Set(1, 2, 2 * (y * z - w * x));
  r.Set(2, 0, 2 * (x * z - w * y));
  r.Set(2, 1, 2 * (y * z + w * x));
  r.Set(2, 2, 1 - 2 * (x * x + y * y));
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
  Matrix4x4 s;
  s.Set(0, 0, scale.x);
  s.Set(1, 1, scale.y);
  s.Set(2, 2, scale.z);
  return s;
}

// Equals Translate * Rotate * Scale without the two products. Scaling on the right multiplies
// whole columns of the rotation, and the translation fills the last column, which Rotate leaves at
// zero.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int row = 0; row < 3; ++row) {
    r.Set(row, 0, r.Get(row, 0) * scale.x);
    r.Set(row, 1, r.Get(row, 1) * scale.y);
    r.Set(row, 2, r.Get(row, 2) * scale.z);
  }
  r.Set(0, 3, position.x);
  r.Set(1, 3, position.y);
  r.Set(2, 3, position.z);
  return r;
}

// The planes must differ and `aspect` must not be zero, since both end up in divisors. With near 1
// and far 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1 after the
// divide by w.
Matrix4x4 Matrix4x4::Perspective(float verticalFovDegrees, float aspect, float near, float far) {
  // Cotangent of half the angle: 90 degrees gives 1, so a point as high as it is deep lands on the
  // top edge of clip space.
  float f = 1.0f / std::tan(verticalFovDegrees * Mathf::kDeg2Rad * 0.5f);
  Matrix4x4 p;
  // Clears the identity's 1 at (3, 3) above all; left in place it would add 1 to clip w and spoil
  // the divide.
  p.m.fill(0.0f);
  p.Set(0, 0, f / aspect);
  p.Set(1, 1, f);
  p.Set(2, 2, (far + near) / (far - near));
  p.Set(2, 3, -2.0f * far * near / (far - near));
  // Clip w is the depth in front of the camera: z forward, nothing flipped.
  p.Set(3, 2, 1.0f);
  return p;
}

// The last row stays that of the identity, so w remains 1 and depth does not shrink anything. Each
// axis is scaled to a width of 2 and then centred: left 0 and right 4 give x * 0.5 - 1, which
// takes 0 to -1 and 4 to 1. Opposite sides must differ.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  Matrix4x4 o;
  o.Set(0, 0, 2.0f / (right - left));
  o.Set(1, 1, 2.0f / (top - bottom));
  o.Set(2, 2, 2.0f / (far - near));
  o.Set(0, 3, -(right + left) / (right - left));
  o.Set(1, 3, -(top + bottom) / (top - bottom));
  o.Set(2, 3, -(far + near) / (far - near));
  return o;
}

// Cofactor expansion in double; cameras invert their view-projection for
// every ray, and float loses the far plane first.
Matrix4x4 Matrix4x4::Inverse() const {
  double a[16];
  for (int i = 0; i < 16; ++i) a[i] = m[static_cast<unsigned>(i)];
  double inv[16];
  // The sixteen sums are the signed cofactors, already transposed, so dividing them by the
  // determinant gives the inverse. They use the same column * 4 + row index as m; a changed sign
  // or index breaks only some matrices, so test with one that has no zeros.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The first column times the first row of the cofactor result, which reuses four sums already
  // worked out.
  double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 out;
  // The test is exact on purpose of range: a uniform scale of 0.001 has a determinant near 1e-9
  // and still inverts well, while a tolerance could turn it away. A scale with a zero axis gives 0
  // and ends here.
  if (det == 0.0) {
    out.m.fill(0.0f);
    return out;
  }
  for (int i = 0; i < 16; ++i) out.m[static_cast<unsigned>(i)] = static_cast<float>(inv[i] / det);
  return out;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) t.Set(row, column, Get(column, row));
  }
  return t;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z + Get(0, 3) * v.w,
          Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z + Get(1, 3) * v.w,
          Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z + Get(2, 3) * v.w,
          Get(3, 0) * v.x + Get(3, 1) * v.y + Get(3, 2) * v.z + Get(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  // The 1 in w lets the translation column take part.
  Vector4 h = *this * Vector4{point.x, point.y, point.z, 1.0f};
  if (h.w == 0.0f) return {h.x, h.y, h.z};
  // A negative w is divided too. Under Perspective w is the view depth, so a point behind the
  // camera comes back with x and y mirrored; a caller that cares has to check the depth itself.
  return {h.x / h.w, h.y / h.w, h.z / h.w};
}

// Skips the bottom row and the divide, so the result matches MultiplyPoint only when that row is 0
// 0 0 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
          Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
          Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Acts as if w were 0, which drops the translation column. The length follows the matrix's scale,
// so a unit direction may need normalizing afterwards.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z, Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
          Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

// Sums into a separate matrix, so a and b may be the same object or the target of the assignment.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.Get(row, k) * b.Get(k, column);
      out.Set(row, column, sum);
    }
  }
  return out;
}

// The tolerance is absolute, not relative to the size of the elements, so matrices with large
// translations may need a wider `eps`.
bool ApproxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps) {
  for (unsigned i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
  }
  return true;
}

// Prints row by row, unlike the storage order: the identity reads Matrix4x4(1 0 0 0; 0 1 0 0; 0 0
// 1 0; 0 0 0 1).
std::ostream& operator<<(std::ostream& os, const Matrix4x4& matrix) {
  os << "Matrix4x4(";
  for (int row = 0; row < 4; ++row) {
    os << (row ? "; " : "");
    for (int column = 0; column < 4; ++column) os << (column ? " " : "") << matrix.Get(row, column);
  }
  return os << ')';
}

} // namespace Corvel
