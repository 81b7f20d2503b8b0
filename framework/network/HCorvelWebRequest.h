#pragma once
// The message layer on the engine's web request itself (no shared client,
// no default headers): the full response of a prepared request, or texts
// and [result, data] answers built from a method name as HWebRequest does.
// Only a connection failure gives no response; an HTTP error status still
// hands back its body.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/http/HttpTypes.h"
#include "framework/network/HWebBase.h"
#include "framework/network/HWebTypes.h"

namespace Halvorn::Network {

class HCorvelWebRequest {
public:
  static Corvel::Task<std::optional<Corvel::HttpResponse>> SendWebRequest(Corvel::HttpRequest req);

  // Get: the parameters in the query. Post: the first parameter as the body
  // (a URL-encoded form text). Others: "" without a request.
  static Corvel::Task<std::string> SendWebMessageText(eWebRequestMethod method_type, std::string method_name,
                                                      std::vector<std::string> parameters);
  // Get: no body. Post: `form` URL-encoded. Put: `text` as the body.
  static Corvel::Task<std::string> SendWebMessageText(eWebRequestMethod method_type, std::string method_name,
                                                      std::map<std::string, std::string> form, std::string text = "");

  static Corvel::Task<std::string> SendWebMessage(eWebRequestMethod method_type, std::string method_name,
                                                  std::vector<std::string> parameters);
};

} // namespace Halvorn::Network
