/*
 * Puts a colour tag around a log pattern, leaving its placeholders for the later formatting.
 */
#include "framework/schedule/HLogger.h"

#include <array>

namespace Halvorn {

std::string HLogger::ColorPattern(eLogColor col, std::string_view log) {
  // Indexed by eLogColor, so the order must match the enum: GREEN is 5 and picks "green", while
  // WHITE is 8 and falls outside.
  static constexpr std::array<const char*, 8> kColorNames = {"black", "red",   "yellow", "blue",
                                                             "gray",  "green", "cyan",   "clear"};
  const auto index = static_cast<std::int32_t>(col);
  if (index < 0 || index >= static_cast<std::int32_t>(kColorNames.size())) return std::string(log);
  std::string pattern = "<color=";
  pattern += kColorNames[static_cast<std::size_t>(index)];
  pattern += ">";
  pattern += log;
  pattern += "</color>";
  return pattern;
}

} // namespace Halvorn
