/*
 * Reads values out of parsed answers without throwing on a missing or mistyped field: Text and
 * Integer go through Has, and Code and Error are built on those two. Only Parse reports bad input,
 * by exception.
 */
#include "net/ApiAnswer.h"

#include <stdexcept>

#include "engine/text/BoundedJson.h"

namespace ApiAnswer {

nlohmann::json Parse(std::string_view body) {
  return Corvel::ParseBoundedJson(body, kMaxDepth);  // throws on bad or too deep JSON
}

bool Has(const nlohmann::json& node, const char* key) {
  // A key holding null counts as missing.
  return node.is_object() && node.contains(key) && !node.at(key).is_null();
}

std::int64_t Integer(const nlohmann::json& node, const char* key) {
  if (!Has(node, key)) return 0;
  const nlohmann::json& value = node.at(key);
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
  // Fractions and quoted numbers end here: 1.0 and "1" both read as 0.
  return 0;
}

std::int32_t Code(const nlohmann::json& answer) { return static_cast<std::int32_t>(Integer(answer, "code")); }

std::string Text(const nlohmann::json& node, const char* key) {
  if (!Has(node, key)) return "";
  const nlohmann::json& value = node.at(key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  return "";
}

std::string Error(const nlohmann::json& answer) { return Text(answer, "error"); }

const nlohmann::json& Data(const nlohmann::json& answer) {
  // Static, so the returned reference outlives the call; otherwise it points into `answer`, which
  // the caller must keep alive.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  if (answer.is_object() && answer.contains("data") && answer.at("data").is_object()) return answer.at("data");
  return kEmpty;
}

} // namespace ApiAnswer
