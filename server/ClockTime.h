#pragma once
// The daily shutdown window's times, "HH:mm" on a 24-hour clock: exactly
// two digits, a colon, two digits, as the game reads them back.
#include <optional>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

// Minutes after midnight, or empty when `text` is not a valid "HH:mm".
std::optional<int> ParseClockTime(std::string_view text);

} // namespace ZarvoPlatform
