/*
 * Checks conversion of float colours to and from hex text and 8-bit channels.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace Corvel {
namespace {

TEST(ColorFromHex, ReadsSixAndEightDigits) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Each digit pair is divided by 255, so 7F gives 127 / 255. Six digits leave alpha at 1, and
  // lower-case digits are accepted.
  const Case cases[] = {
      {"#FF7F00", {1, 127 / 255.0f, 0, 1}},
      {"#2e2b5f", {46 / 255.0f, 43 / 255.0f, 95 / 255.0f, 1}},
      {"#8B00FF80", {139 / 255.0f, 0, 1, 128 / 255.0f}},
      {"#00000000", Color::Clear()},
  };
  for (const Case& c : cases) {
    std::optional<Color> color = Color::FromHex(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text;
  }
}

TEST(ColorFromHex, RejectsAnythingElse) {
  // The hash is required and blanks are not skipped: "#FF 000" has the right length but a blank
  // among its digits.
  for (const char* text : {"", "#", "FF0000", "#FF00", "#FF0000F", "#FF0000FF00", "#GG0000", " #FF0000",
                           "#FF 000", "Red"}) {
    EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
  }
}

TEST(ColorRgba8, EveryByteRoundTrips) {
  for (int i = 0; i < 256; ++i) {
    auto byte = static_cast<std::uint8_t>(i);
    Color::Rgba8 expected{byte, byte, byte, byte};
    ASSERT_EQ(Color::FromRgba8(byte, byte, byte, byte).ToRgba8(), expected) << i;
  }
}

TEST(ColorRgba8, ClampsAndRounds) {
  // Channels are clamped to 0..1 before scaling, and 0.5 * 255 = 127.5 rounds up to 128.
  Color::Rgba8 bytes = Color{1.2f, -0.1f, 0.5f, 1.0f}.ToRgba8();
  EXPECT_EQ(bytes, (Color::Rgba8{255, 0, 128, 255}));
  EXPECT_EQ(Color::FromRgba8(10, 20, 30).a, 1.0f) << "alpha defaults to opaque";
}

TEST(ColorHex, WritesWhatItReads) {
  std::optional<Color> color = Color::FromHex("#2E2B5F80");
  ASSERT_TRUE(color.has_value());
  EXPECT_EQ(color->ToHex(), "#2E2B5F80");
  // Yellow is not pure red plus green, its green being EB and its blue 04. WithAlpha leaves these
  // channels alone.
  EXPECT_EQ(Color::Yellow().WithAlpha(0.0f).ToHex(), "#FFEB0400");
}

}  // namespace
}  // namespace Corvel
