/*
 * Gives HTTP methods their names as text, builds form posts and looks up response headers, working
 * only on the plain data it is given.
 */
#include "engine/http/HttpTypes.h"

#include <algorithm>
#include <cctype>

#include "engine/http/FormEncoding.h"

namespace Corvel {

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Head: return "HEAD";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
    case HttpMethod::Patch: return "PATCH";
    case HttpMethod::Options: return "OPTIONS";
  }
  // Reached only by a value outside the enumeration, such as one cast from 6.
  return "GET";
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpForm& form) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = FormEncode(form);
  request.contentType = "application/x-www-form-urlencoded";
  return request;
}

std::string HttpResponse::Header(const std::string& name) const {
  auto same = [](const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so a name that is merely a prefix of the other
    // does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (const auto& [key, value] : headers) {
    if (same(key, name)) return value;
  }
  // A header present with an empty value gives this same result.
  return "";
}

} // namespace Corvel
