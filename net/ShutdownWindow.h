#pragma once
// The platform's daily shutdown window. The server sends "startTime" and
// "endTime" as "HH:mm"; the game reads each as today's date with that time,
// through the exact pattern "yyyy-MM-dd HH:mm", and closes while the clock
// lies inside the window. A window whose start is later than its end runs
// over midnight (22:00 to 06:00). Times of day are compared, so a window
// read at sign-in keeps its hours on the following days.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LocalDateTime {
  std::int32_t year = 1;
  std::int32_t month = 1;
  std::int32_t day = 1;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;

  static LocalDateTime MinValue() { return {}; }
  // The machine's local clock.
  static LocalDateTime Now();
  // "yyyy-MM-dd"
  std::string DateText() const;
  std::int32_t SecondOfDay() const { return (hour * 60 + minute) * 60 + second; }
  auto operator<=>(const LocalDateTime&) const = default;
};

namespace ShutdownWindow {

// Exactly "yyyy-MM-dd HH:mm" with a real calendar date and time of day; no
// seconds, no single digits.
std::optional<LocalDateTime> ParseExact(std::string_view text);
// `today`'s date at the "HH:mm" time text, or nothing when it does not match.
std::optional<LocalDateTime> AtTimeOfDay(const LocalDateTime& today, const std::string& timeText);
bool IsOpen(const LocalDateTime& start, const LocalDateTime& end, const LocalDateTime& now);

} // namespace ShutdownWindow
