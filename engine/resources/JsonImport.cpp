/*
 * Reads an import source's text as depth-limited JSON, and cuts a resource's own name out of its
 * path.
 */
#include "engine/resources/JsonImport.h"

#include "engine/log/Log.h"
#include "engine/text/BoundedJson.h"

namespace Corvel {

std::optional<nlohmann::json> ReadJsonFile(const ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return std::nullopt;
  std::string why;
  std::optional<nlohmann::json> json = TryParseBoundedJson(*text, kMaxContentDepth, &why);
  if (!json) Log::Error("{0}: not valid JSON: {1}", source.sourceName, why);
  return json;
}

std::string ResourceFileName(const ImportSource& source) {
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the name.
  return source.resourcePath.substr(source.resourcePath.rfind('/') + 1);
}

} // namespace Corvel
