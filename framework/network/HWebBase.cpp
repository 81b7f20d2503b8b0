#include "framework/network/HWebBase.h"

#include "engine/http/FormEncoding.h"

namespace Halvorn::Network {

std::string HWebBase::MakeUrl(const std::string& base_url, const std::string& method_name,
                              const std::vector<std::string>& segments) {
  std::string url = base_url + "/" + method_name;
  if (segments.empty()) return url;
  url += "?";
  // Segments are read two at a time, and a last name without a partner gets an empty value: {"a",
  // "1", "b"} gives "?a=1,b=".
  for (std::size_t i = 0; i < segments.size(); i += 2) {
    if (i > 0) url += ",";
    url += Corvel::UrlEscape(segments[i]) + "=" + (i + 1 < segments.size() ? Corvel::UrlEscape(segments[i + 1]) : "");
  }
  return url;
}

std::optional<std::string> HWebBase::ParseWebResponse(std::string_view text) {
  try {
    const nlohmann::json answer = Corvel::ParseBoundedJson(text, kMaxAnswerDepth);
    if (answer.is_array() && !answer.empty() && answer.at(0).is_string()) return answer.at(0).get<std::string>();
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

} // namespace Halvorn::Network
