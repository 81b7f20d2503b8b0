#pragma once
// Reading JSON that comes from outside the game (a server's answer, a stored
// progress document, the settings file) with a cap on how deep arrays and
// objects nest. The parser walks nesting without recursion, but copying,
// comparing and writing a value back out recurse once per level: an answer
// of 120 KB nested 60,000 deep would overflow the stack long after it was
// read. The game's own documents nest a few levels, so anything far deeper
// is refused while it is read, before such a value exists.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Corvel {

// The game's authored files (templates, models, animation controllers) nest
// at most 15 levels today; the readers of those walk them by recursion.
inline constexpr int kMaxContentDepth = 256;

// Thrown for text nested deeper than the reader allows.
class JsonTooDeep : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Whether "//" and "/* */" comments are skipped like white space (a file a
// person may edit by hand) or are errors (an answer of a server).
enum class JsonComments : unsigned char { Refused, Skipped };

// The value of `text`, where `maxDepth` counts the levels of arrays and
// objects allowed ("{}" and "[1]" are one level, {"a": [1]} is two). Throws
// what the JSON parser throws on bad text (nlohmann::json::exception: a
// syntax error, or a number such as 1e400 that no double holds) and
// JsonTooDeep past `maxDepth`.
nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth, JsonComments comments = JsonComments::Refused);

// The same, but nothing instead of an exception; `error`, when given, is
// set to why.
std::optional<nlohmann::json> TryParseBoundedJson(std::string_view text, int maxDepth, std::string* error = nullptr,
                                                  JsonComments comments = JsonComments::Refused);

} // namespace Corvel
