// The contrast measure against figures worked out by hand from the formula
// of the accessibility guidelines, and colours laid over one another.
#include "engine/math/ColorContrast.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Corvel;

namespace {

Color Hex(const char* text) { return *Color::FromHex(text); }

TEST(ColorContrast, RatiosOfKnownPairs) {
  struct Case {
    const char* one;
    const char* other;
    float ratio;
  };
  const Case cases[] = {
      {"#000000", "#FFFFFF", 21.0f},  // the most there is
      {"#FFFFFF", "#000000", 21.0f},  // the order does not matter
      {"#777777", "#FFFFFF", 4.48f},  // the grey just short of 4.5
      {"#767676", "#FFFFFF", 4.54f},  // and the one just over
      {"#FF0000", "#FFFFFF", 4.00f},
      {"#0000FF", "#FFFFFF", 8.59f},
      {"#2E3A59", "#2E3A59", 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(Hex(c.one), Hex(c.other)), c.ratio, 0.01f) << c.one << " " << c.other;
}

TEST(ColorContrast, AColourOverAnotherMixesByItsAlpha) {
  const Color half = Over({1, 1, 1, 0.5f}, Color::Black());
  EXPECT_NEAR(half.r, 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(half.a, 1.0f);
  EXPECT_EQ(Over(Color::Red(), Color::Blue()), Color::Red()) << "opaque hides what is below";
  EXPECT_EQ(Over(Color::Clear(), Color::Blue()), Color::Blue()) << "clear shows it";
  const Color twoVeils = Over({0, 0, 0, 0.5f}, {0, 0, 0, 0.5f});
  EXPECT_FLOAT_EQ(twoVeils.a, 0.75f);
}

} // namespace
