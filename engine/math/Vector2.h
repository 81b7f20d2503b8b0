/*
 * Float-pair arithmetic, passed by value and mostly constexpr, so it can run at compile time.
 * Operations that need a square root or arc cosine are only declared here, and Normalize forwards
 * to the member Normalized. Lerp clamps t through Mathf and then shares LerpUnclamped. The
 * compound operators change the vector in place, while the free ones return a new vector.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Mathf.h"

namespace Corvel {

// A 2D point or direction: screen pixels and canvas units (origin bottom-left,
// y up). Equality is exact; tests compare with ApproxEqual.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

  // Needs no square root, so comparing it with a squared range is the cheaper length test: (3, 4)
  // gives 25, where Magnitude gives 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const;
  // The zero vector when the magnitude is kEpsilon or less.
  Vector2 Normalized() const;
  static Vector2 Normalize(Vector2 v) { return v.Normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  // A t outside [0, 1] runs past the ends: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // Unsigned angle in degrees; 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Picks per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // The result is finite only for a non-zero s, which is why Normalized checks the length before
  // it divides.
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  // Compares component by component as floats, so 0 equals -0 and a vector holding NaN is unequal
  // even to itself.
  constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

// Component-wise |a - b| <= eps.
bool ApproxEqual(Vector2 a, Vector2 b, float eps = 1e-4f);
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace Corvel
