/*
 * Checks the shape before the range, and the length before a digit is looked at; "06:30" gives
 * 390, while "24:00" is refused.
 */
#include "server/ClockTime.h"

namespace ZarvoPlatform {

std::optional<int> ParseClockTime(std::string_view text) {
  auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return std::nullopt;
  int hours = (text[0] - '0') * 10 + (text[1] - '0');
  int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

} // namespace ZarvoPlatform
