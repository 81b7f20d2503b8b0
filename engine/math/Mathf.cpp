/*
 * Float comparison, wrapping, angles in degrees and rounding to int. The angle methods rest on
 * DeltaAngle, which rests on Repeat, so a change to the wrapping reaches them all.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Corvel {

namespace {
// Relative tolerance of Approximately: a few float steps.
constexpr float kRelativeTolerance = 1e-6f;
}  // namespace

bool Mathf::Approximately(float a, float b) {
  float scale = std::max(std::fabs(a), std::fabs(b));
  // The relative part grows with the larger magnitude, to 0.001 at 1000. Near zero it shrinks away
  // and kEpsilon takes over.
  return std::fabs(b - a) < std::max(kRelativeTolerance * scale, kEpsilon);
}

float Mathf::Repeat(float t, float length) {
  // floor rounds down for negatives too, so -90 over 360 wraps to 270.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Picks the shorter way round: 270 becomes -90, while exactly 180 stays positive.
  return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) {
    return target;
  }
  // Aims at current + delta, not target: from 350 to 10 it heads for 370 instead of turning back
  // through 180.
  return MoveTowards(current, current + delta, maxDelta);
}

int Mathf::RoundToInt(float value) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return static_cast<int>(std::nearbyint(value));
}

int Mathf::FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

int Mathf::CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace Corvel
