/*
 * Sends a method name with parameters, or with a JSON body, through HWebClient and reduces the
 * answer to a text. The query overload goes through QueryText, which returns the raw answer, and
 * then parses it; the JSON overload picks its verb and parses by itself.
 */
#include "framework/network/HWebRequest.h"

#include "framework/network/HWebClient.h"

namespace Halvorn::Network {

Corvel::Task<std::string> HWebRequest::QueryText(eWebRequestMethod method_type, std::string method_name,
                                                 std::vector<std::string> parameters) {
  // A local of the coroutine, so the address stays alive while the request is awaited.
  const std::string url = HWebBase::MakeUrl(HWebBase::BaseUrl, method_name, parameters);
  switch (method_type) {
    case eWebRequestMethod::Get: co_return co_await HWebClient::GetStringAsync(url);
    case eWebRequestMethod::Delete: co_return co_await HWebClient::DeleteStringAsync(url);
    default: co_return std::string(kWrongUse);
  }
}

Corvel::Task<std::string> HWebRequest::SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                      std::vector<std::string> parameters) {
  std::string text = co_await QueryText(method_type, std::move(method_name), std::move(parameters));
  // kWrongUse is a marker made here and not a [result, payload] array, so it must leave before the
  // parser sees it.
  if (text == kWrongUse) co_return text;
  co_return HWebBase::ParseWebResponse(text).value_or("");
}

Corvel::Task<std::string> HWebRequest::SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                      nlohmann::json data) {
  const std::string url = HWebBase::MakeUrl(HWebBase::BaseUrl, method_name);
  // Built before the verb is checked, so a Get also pays for it before ending in kWrongUse.
  HWebContent content = HWebClient::MakeJsonContent(data);
  std::string text;
  switch (method_type) {
    case eWebRequestMethod::Post: text = co_await HWebClient::PostStringAsync(url, content); break;
    case eWebRequestMethod::Put: text = co_await HWebClient::PutStringAsync(url, content); break;
    case eWebRequestMethod::Patch: text = co_await HWebClient::PatchStringAsync(url, content); break;
    default: co_return std::string(kWrongUse);
  }
  co_return HWebBase::ParseWebResponse(text).value_or("");
}

} // namespace Halvorn::Network
