#pragma once
// What the engine's HTTP layer sends and what it hands back. A request is
// plain data, so it can cross to the transfer thread by value; a response
// says how the transfer ended (connection trouble, an HTTP error status, a
// refusal by the address rule) apart from what the server said.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvel {

enum class HttpMethod : std::int32_t { Get = 0, Head = 1, Post = 2, Put = 3, Delete = 4, Patch = 5, Options = 7 };

const char* HttpMethodName(HttpMethod method);

// Named fields in the order they are sent; names may repeat.
using HttpForm = std::vector<std::pair<std::string, std::string>>;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  // A server that takes longer than this to accept the connection counts as
  // unreachable; one that sends nothing for noDataSeconds counts as stalled.
  // deadlineSeconds bounds the whole transfer, so a server that trickles a
  // byte now and then cannot hold a sign-in for minutes (0: no bound).
  static constexpr long kConnectSeconds = 10;
  static constexpr long kNoDataSeconds = 30;
  static constexpr long kDeadlineSeconds = 15;
  // The game's largest answer is a star document of some kilobytes; an
  // answer past this cap is cut off and fails instead of filling memory.
  static constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;
  // Our servers send a few hundred bytes of headers.
  static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

  HttpMethod method = HttpMethod::Get;
  std::string url;
  HttpHeaders headers;
  std::string body;
  std::string contentType;  // empty: no Content-Type header
  long connectSeconds = kConnectSeconds;
  long noDataSeconds = kNoDataSeconds;
  long deadlineSeconds = kDeadlineSeconds;
  std::size_t maxAnswerBytes = kMaxAnswerBytes;
  // Sent with chunked transfer encoding, at most this many bytes a chunk;
  // 0 sends the body with its length.
  std::size_t chunkBytes = 0;
  // A certificate file to trust in addition to the system's (a school's own
  // authority); verification itself is never switched off.
  std::string caFile;

  // A POST of `form` as application/x-www-form-urlencoded.
  static HttpRequest PostForm(std::string url, const HttpForm& form);
};

enum class HttpResult : std::int32_t {
  Success = 0,          // the server answered with a status below 400
  ConnectionError = 1,  // refused, unreachable, timed out, cut off, bad certificate, too large
  ProtocolError = 2,    // the server answered with a status of 400 or more
  Refused = 3,          // not sent: the address is not allowed
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;  // 0 when no answer came
  HttpHeaders headers;
  std::string body;
  std::string error;  // what went wrong, for the log; empty on success

  bool Ok() const { return result == HttpResult::Success; }
  bool IsSuccessStatus() const { return status >= 200 && status < 300; }
  // The first header of that name, case-insensitively; "" when absent.
  std::string Header(const std::string& name) const;
};

} // namespace Corvel
