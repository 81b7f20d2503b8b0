#pragma once
// Truth in the block language: a value is true when its text is exactly "1"
// or exactly "true". Logic and comparison blocks answer "1" or "0"; the
// game's tile sensors answer "true" or "false"; both read the same here.
#include <string_view>

namespace Pyx_Truth {

inline constexpr const char* kTrue = "1";
inline constexpr const char* kFalse = "0";

inline bool IsTrue(std::string_view text) { return text == "1" || text == "true"; }
inline const char* FromBool(bool value) { return value ? kTrue : kFalse; }

} // namespace Pyx_Truth
