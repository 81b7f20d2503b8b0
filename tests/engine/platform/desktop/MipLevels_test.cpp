// The smaller levels of a picture: each texel the mean of those it covers,
// with nothing of an odd edge lost.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/desktop/MipLevels.h"

using Corvel::Desktop::HalfLevel;

namespace {

// Halves small RGBA pictures and compares size and bytes, each side becoming half its length
// rounded down but never less than 1.
struct HalfCase {
  const char* name;
  int width, height;
  std::vector<std::uint8_t> rgba;
  int halfWidth, halfHeight;
  std::vector<std::uint8_t> half;
};

TEST(MipLevels, EachTexelIsTheMeanOfWhatItCovers) {
  // Each channel is averaged by itself and halves round up: in the first case red is 255 / 4 =
  // 63.75, giving 64, and alpha 510 / 4 = 127.5, giving 128.
  const HalfCase cases[] = {
      {"a 2 × 2 becomes its mean, rounded to the nearest",
       2, 2, {0, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0}, 1, 1, {64, 64, 64, 128}},
      {"an odd row of three folds its last texel in",
       3, 1, {30, 0, 0, 255, 60, 0, 0, 255, 90, 0, 0, 255}, 1, 1, {60, 0, 0, 255}},
      {"a column of four halves along its length only",
       1, 4, {10, 0, 0, 255, 20, 0, 0, 255, 100, 0, 0, 255, 200, 0, 0, 255}, 1, 2, {15, 0, 0, 255, 150, 0, 0, 255}},
      {"a single texel stays as it is", 1, 1, {1, 2, 3, 4}, 1, 1, {1, 2, 3, 4}},
  };
  for (const HalfCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only a pointer is passed, so `rgba` must hold width × height × 4 bytes.
    Corvel::Desktop::MipLevel level = HalfLevel(c.rgba.data(), c.width, c.height);
    EXPECT_EQ(level.width, c.halfWidth);
    EXPECT_EQ(level.height, c.halfHeight);
    EXPECT_EQ(level.rgba, c.half);
  }
}

} // namespace
