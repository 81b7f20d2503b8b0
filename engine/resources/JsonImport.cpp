/*
 * Reads a source as JSON and cuts the resource's name out of its path.
 */
#include "engine/resources/JsonImport.h"

#include "engine/log/Log.h"

namespace Corvel {

std::optional<nlohmann::json> ReadJsonFile(const ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return std::nullopt;
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  // Any valid JSON value passes, not just objects.
  if (json.is_discarded()) {
    Log::Error("{0}: not valid JSON", source.sourceName);
    return std::nullopt;
  }
  return json;
}

std::string ResourceFileName(const ImportSource& source) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return source.resourcePath.substr(source.resourcePath.rfind('/') + 1);
}

} // namespace Corvel
