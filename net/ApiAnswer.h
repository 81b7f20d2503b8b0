#pragma once
// Reading the platform's JSON answers the forgiving way the game needs: a
// missing or mistyped "code" reads as 0, a missing "error" as "", so a
// server of the wrong shape is handled as "no success" instead of a crash.
// Parse throws on text that is not JSON, and on JSON nested deeper than any
// answer of the platform can be; callers log that and stop.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ApiAnswer {

// The platform's answers nest two or three levels ({"code", "data": {...}});
// a school's own platform may add a few of its own. Far deeper is no answer,
// and writing it back out (a log line, a copy) would recurse level by level.
inline constexpr int kMaxDepth = 32;

nlohmann::json Parse(std::string_view body);
std::int32_t Code(const nlohmann::json& answer);
std::string Error(const nlohmann::json& answer);
// The text at `key` of an object: a string as it is, a number in decimal,
// otherwise "" (also when `node` is no object).
std::string Text(const nlohmann::json& node, const char* key);
bool Has(const nlohmann::json& node, const char* key);
// The integer at `key`, or 0 when it is missing or not a whole number.
std::int64_t Integer(const nlohmann::json& node, const char* key);
// The "data" object (an empty one when it is missing).
const nlohmann::json& Data(const nlohmann::json& answer);

} // namespace ApiAnswer
