// "HH:mm" exactly as the game reads the shutdown times back.
#include "server/ClockTime.h"

#include <gtest/gtest.h>

namespace ZarvoPlatformTest {
namespace {

// The result is minutes since midnight: 22:00 gives 22 * 60 = 1320 and 23:59 gives 1439, the
// highest. Hours from 24 and minutes from 60 are refused, as is a missing leading zero or anything
// after the fifth character.
TEST(ClockTime, ReadsOnlyTwoDigitsColonTwoDigits) {
  struct Case {
    const char* text;
    std::optional<int> minutes;
  };
  const Case cases[] = {
      {"00:00", 0},         {"06:00", 360},       {"22:00", 1320},      {"23:59", 1439},
      {"24:00", std::nullopt}, {"12:60", std::nullopt}, {"9:00", std::nullopt}, {"09:00:00", std::nullopt},
      {"09.00", std::nullopt}, {" 9:00", std::nullopt}, {"", std::nullopt},     {"ab:cd", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ZarvoPlatform::ParseClockTime(c.text), c.minutes) << c.text;
}

} // namespace
} // namespace ZarvoPlatformTest
