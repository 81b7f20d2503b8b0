#pragma once
// Addresses and answers of the framework's web message layer: a URL from a
// base address, a method name and name/value pairs, and the [result, data]
// answer read back. Names and values are URL-escaped, so a value holding
// "&", "," or "=" cannot add or change a parameter.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/BoundedJson.h"

namespace Halvorn::Network {

class HWebBase {
public:
  template <class T>
  struct WebJsonResponse {
    std::string Result;
    std::optional<T> Data;
  };

  // Answers nested deeper than this are refused while they are read: the
  // data is copied and may be written back out, both once per level.
  static constexpr int kMaxAnswerDepth = 64;

  // The message layer's server; a setting.
  static inline std::string BaseUrl = "http://127.0.0.1:8080/api";

  // base_url/method_name, then "?name=value,name=value" (pairs joined by a
  // comma, as the message servers read them) when segments are given.
  static std::string MakeUrl(const std::string& base_url, const std::string& method_name,
                             const std::vector<std::string>& segments = {});
  // Element 0 of the answer array when it is a text, else nothing.
  static std::optional<std::string> ParseWebResponse(std::string_view text);
  template <class T>
  static WebJsonResponse<T> ParseWebResponse(std::string_view text);
};

template <class T>
HWebBase::WebJsonResponse<T> HWebBase::ParseWebResponse(std::string_view text) {
  WebJsonResponse<T> out;
  try {
    const nlohmann::json answer = Corvel::ParseBoundedJson(text, kMaxAnswerDepth);
    if (!answer.is_array() || answer.empty()) throw std::runtime_error("the answer is not a [result, data] array");
    out.Result = answer.at(0).is_string() ? answer.at(0).get<std::string>() : std::string();
    if (answer.size() > 1) out.Data = answer.at(1).get<T>();
  } catch (const std::exception& e) {
    out.Result = e.what();
    out.Data.reset();
  }
  return out;
}

} // namespace Halvorn::Network
