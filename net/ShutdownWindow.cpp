/*
 * Turns a time-of-day text into a full local date and time, and tests whether a clock reading lies
 * in a daily window. AtTimeOfDay puts today's date in front of the text and hands both to
 * ParseExact, so one set of checks covers them. IsOpen then looks at seconds of the day and
 * ignores the dates.
 */
#include "net/ShutdownWindow.h"

#include <cctype>
#include <ctime>

#include "engine/text/Format.h"

namespace {

// Exactly `digits` decimal digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
  // Reads without a bounds check; ParseExact makes sure of the 16 characters first.
  int value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const char c = text[at + i];
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

LocalDateTime LocalDateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string LocalDateTime::DateText() const {
  return Corvel::Format("{0:0000}-{1:00}-{2:00}", year, month, day);
}

namespace ShutdownWindow {

std::optional<LocalDateTime> ParseExact(std::string_view text) {
  // yyyy-MM-dd HH:mm
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  LocalDateTime t;
  t.year = Digits(text, 0, 4);
  t.month = Digits(text, 5, 2);
  t.day = Digits(text, 8, 2);
  t.hour = Digits(text, 11, 2);
  t.minute = Digits(text, 14, 2);
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.hour < 0 || t.hour > 23 || t.minute < 0 ||
      t.minute > 59) {
    return std::nullopt;
  }
  // The month was checked above because it indexes the table of month lengths.
  if (t.day > DaysInMonth(t.year, t.month)) return std::nullopt;
  return t;
}

std::optional<LocalDateTime> AtTimeOfDay(const LocalDateTime& today, const std::string& timeText) {
  return ParseExact(today.DateText() + " " + timeText);
}

bool IsOpen(const LocalDateTime& start, const LocalDateTime& end, const LocalDateTime& now) {
  const int s = start.SecondOfDay();
  const int e = end.SecondOfDay();
  const int n = now.SecondOfDay();
  // 22:00 to 06:00 gives s = 79200 and e = 21600: 23:00 (82800) passes the first test, 05:00
  // (18000) the second. Both ends count as inside.
  if (s > e) return n >= s || n <= e;
  return s <= n && n <= e;
}

} // namespace ShutdownWindow
