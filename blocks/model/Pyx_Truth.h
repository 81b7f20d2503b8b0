#pragma once
// Truth in the block language: a value is true when its text is exactly "1"
// or exactly "true", and false otherwise ("True", "yes" and "" included).
// Logic and comparison blocks answer "1" or "0" and the game's tile sensors
// "true" or "false", so IsTrue takes either kind of answer. If, Repeat Until
// and the logic operations read their inputs through it; If-else reads its
// condition itself and also takes "True" or "TRUE" (Pyx_Ins_IfElse.cpp).
#include <string_view>

namespace Pyx_Truth {

inline constexpr const char* kTrue = "1";
inline constexpr const char* kFalse = "0";

inline bool IsTrue(std::string_view text) { return text == "1" || text == "true"; }
inline const char* FromBool(bool value) { return value ? kTrue : kFalse; }

} // namespace Pyx_Truth
