#pragma once
// How well a text stands out from what is behind it, as the web's
// accessibility guidelines measure it: the relative luminance of each
// colour as shown (its channels taken as sRGB, the way pictures and content
// colours are written) and the ratio of the lighter to the darker, from 1
// (the same) to 21 (black on white). Body text needs 4.5 or more.
#include "engine/math/Color.h"

namespace Corvel {

inline constexpr float kLeastTextContrast = 4.5f;

float RelativeLuminance(Color color);
float ContrastRatio(Color one, Color other);
// `top` laid over `below` by its alpha: what the eye sees where both are.
Color Over(Color top, Color below);

// The near-black that labels on light fills are written in.
inline constexpr Color kDarkInk{0.078f, 0.094f, 0.122f, 1.0f};
// White or kDarkInk, whichever stands out more on `fill`.
Color InkOn(Color fill);

} // namespace Corvel
