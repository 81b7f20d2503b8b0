/*
 * Parses JSON text under a depth limit kept by a parser callback, which throws as soon as a
 * container opens past it; the Try form turns both kinds of exception into an empty result and a
 * message.
 */
#include "engine/text/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace Corvel {

nlohmann::json ParseBoundedJson(std::string_view text, int maxDepth, JsonComments comments) {
  // The parser reports the depth of a container before it is entered: 0 for
  // the outermost one.
  auto depthCheck = [maxDepth](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    // With maxDepth 1, "[1]" opens at depth 0 and passes, while the inner array of "[[1]]" opens
    // at depth 1 and throws. Returning false would only drop that value and parse on.
    if (opens && depth >= maxDepth) {
      throw JsonTooDeep("JSON nested more than " + std::to_string(maxDepth) + " levels deep");
    }
    return true;
  };
  return nlohmann::json::parse(text, depthCheck, /*allow_exceptions=*/true,
                               /*ignore_comments=*/comments == JsonComments::Skipped);
}

std::optional<nlohmann::json> TryParseBoundedJson(std::string_view text, int maxDepth, std::string* error,
                                                  JsonComments comments) {
  try {
    return ParseBoundedJson(text, maxDepth, comments);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
  } catch (const JsonTooDeep& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

} // namespace Corvel
