/*
 * Sends web messages through the engine's Http::Send and reduces the outcome step by step. The
 * SendWebMessageText overloads build the address with HWebBase::MakeUrl and a request with
 * Prepared, then BodyOf awaits SendWebRequest and keeps only the body. SendWebMessage goes one
 * step further and takes the first element of the JSON answer.
 */
#include "framework/network/HCorvelWebRequest.h"

#include "engine/http/FormEncoding.h"
#include "engine/http/Http.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn::Network {
namespace {

Corvel::HttpRequest Prepared(Corvel::HttpMethod method, std::string url, std::string body = "", std::string type = "") {
  Corvel::HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(type);
  return request;
}

// An empty string can mean either no response or a response with an empty body; callers who must
// tell them apart need SendWebRequest.
Corvel::Task<std::string> BodyOf(Corvel::HttpRequest request) {
  auto response = co_await HCorvelWebRequest::SendWebRequest(std::move(request));
  co_return response ? response->body : std::string();
}

} // namespace

Corvel::Task<std::optional<Corvel::HttpResponse>> HCorvelWebRequest::SendWebRequest(Corvel::HttpRequest req) {
  Corvel::HttpResponse response = co_await Corvel::Http::Send(std::move(req));
  // These two results alone are logged and dropped. Any other result is handed back as it is, so
  // the caller has to look at its status.
  if (response.result == Corvel::HttpResult::ConnectionError || response.result == Corvel::HttpResult::Refused) {
    HLogger::WriteError("{0}", response.error);
    co_return std::nullopt;
  }
  co_return response;
}

Corvel::Task<std::string> HCorvelWebRequest::SendWebMessageText(eWebRequestMethod method_type, std::string method_name,
                                                                std::vector<std::string> parameters) {
  const std::string url = HWebBase::MakeUrl(HWebBase::BaseUrl, method_name, parameters);
  switch (method_type) {
    case eWebRequestMethod::Get: co_return co_await BodyOf(Prepared(Corvel::HttpMethod::Get, url));
    case eWebRequestMethod::Post:
      co_return co_await BodyOf(Prepared(Corvel::HttpMethod::Post, url, parameters.empty() ? "" : parameters.front(),
                                         "application/x-www-form-urlencoded"));
    default: co_return std::string();
  }
}

Corvel::Task<std::string> HCorvelWebRequest::SendWebMessageText(eWebRequestMethod method_type, std::string method_name,
                                                                std::map<std::string, std::string> form, std::string text) {
  const std::string url = HWebBase::MakeUrl(HWebBase::BaseUrl, method_name);
  switch (method_type) {
    case eWebRequestMethod::Get: co_return co_await BodyOf(Prepared(Corvel::HttpMethod::Get, url));
    case eWebRequestMethod::Post: {
      // The map yields its pairs in key order with each name once, so the encoded fields follow
      // the names, not the order in which they were added.
      const Corvel::HttpForm fields(form.begin(), form.end());
      co_return co_await BodyOf(Prepared(Corvel::HttpMethod::Post, url, Corvel::FormEncode(fields),
                                         "application/x-www-form-urlencoded"));
    }
    case eWebRequestMethod::Put: co_return co_await BodyOf(Prepared(Corvel::HttpMethod::Put, url, text, "text/plain"));
    // The remaining methods end here without a request.
    default: co_return std::string();
  }
}

Corvel::Task<std::string> HCorvelWebRequest::SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                            std::vector<std::string> parameters) {
  std::string text = co_await SendWebMessageText(method_type, std::move(method_name), std::move(parameters));
  // For ["OK", 5] this gives "OK". Text that is not JSON, an empty array or a first element that
  // is no string gives "", as a failed connection does.
  co_return HWebBase::ParseWebResponse(text).value_or("");
}

} // namespace Halvorn::Network
