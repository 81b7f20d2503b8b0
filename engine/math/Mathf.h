#pragma once

#include <type_traits>

namespace Corvel {

// Scalar helpers for game code: clamping, interpolation and angle arithmetic in
// degrees. Everything works on float except the rounding helpers, which hand
// back tile-sized ints.
struct Mathf {
  static constexpr float kPi = 3.14159265358979f;
  static constexpr float kDeg2Rad = 0.017453292f;
  static constexpr float kRad2Deg = 57.29578f;
  // A length at or below this counts as zero: normalising, projecting and
  // "already there" checks all use the same threshold.
  static constexpr float kEpsilon = 1e-5f;

  // The type follows the value, so Clamp(speed, 0, 1) stays a float clamp.
  // When min exceeds max, min wins (the camera's zoom limits rely on it).
  template <typename T>
  static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    T result = value > max ? max : value;
    return result < min ? min : result;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
  // Zero counts as positive, so a heading of 0 never stalls a turn.
  static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // Where value lies between a and b, clamped to [0, 1]; 0 for an empty range.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Steps towards target by at most maxDelta and lands on it exactly.
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
      return target;
    }
    return current + Sign(target - current) * maxDelta;
  }

  // Equal up to float noise: relative for large values, kEpsilon near zero.
  static bool Approximately(float a, float b);
  // Wraps t into [0, length].
  static float Repeat(float t, float length);
  // The shortest signed turn from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // Like Lerp and MoveTowards, but for degrees and the short way round.
  static float LerpAngle(float a, float b, float t);
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), so rounding many
  // half-tile positions does not drift in one direction.
  static int RoundToInt(float value);
  static int FloorToInt(float value);
  static int CeilToInt(float value);
};

}  // namespace Corvel
