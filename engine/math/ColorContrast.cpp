/*
 * Measures contrast between colours, flattens translucent layers and picks a readable ink.
 */
#include "engine/math/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace Corvel {

namespace {

float Linear(float channel) {
  const float c = std::clamp(channel, 0.0f, 1.0f);
  // Undoes the sRGB curve, so the weights in RelativeLuminance apply to linear light.
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

} // namespace

float RelativeLuminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float ContrastRatio(Color one, Color other) {
  const float a = RelativeLuminance(one), b = RelativeLuminance(other);
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Color Over(Color top, Color below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  const float alpha = a + below.a * (1.0f - a);
  // Guards the division by alpha in mix.
  if (alpha <= 0.0f) return Color::Clear();
  auto mix = [&](float t, float b) { return (t * a + b * below.a * (1.0f - a)) / alpha; };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), alpha};
}

Color InkOn(Color fill) {
  // Ignores alpha, so flatten a translucent fill with Over first; a tie goes to white.
  return ContrastRatio(Color::White(), fill) >= ContrastRatio(kDarkInk, fill) ? Color::White() : kDarkInk;
}

} // namespace Corvel
