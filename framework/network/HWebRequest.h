#pragma once
// The message layer on HWebClient: a method name and parameters become a
// URL under HWebBase::BaseUrl (or a JSON body), the answer a result text and
// an optional payload. Methods that do not fit a call answer "WrongUse"
// without a request.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "framework/network/HWebBase.h"
#include "framework/network/HWebTypes.h"

namespace Halvorn::Network {

class HWebRequest {
public:
  // Get or Delete with the parameters in the query.
  static Corvel::Task<std::string> SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                  std::vector<std::string> parameters);
  // Post, Put or Patch with `data` as the JSON body.
  static Corvel::Task<std::string> SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                  nlohmann::json data);
  template <class T>
  static Corvel::Task<HWebBase::WebJsonResponse<T>> SendWebMessageAs(eWebRequestMethod method_type,
                                                                     std::string method_name,
                                                                     std::vector<std::string> parameters) {
    std::string text = co_await QueryText(method_type, std::move(method_name), std::move(parameters));
    if (text == kWrongUse) co_return HWebBase::WebJsonResponse<T>{kWrongUse, std::nullopt};
    co_return HWebBase::ParseWebResponse<T>(text);
  }

  // The answer's text, or "WrongUse".
  static Corvel::Task<std::string> QueryText(eWebRequestMethod method_type, std::string method_name,
                                             std::vector<std::string> parameters);
};

} // namespace Halvorn::Network
