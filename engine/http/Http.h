#pragma once
// The engine's HTTP interface. Send hands the request to the transfer thread
// and returns at once; the response comes back as a task completed on the
// main thread, in the routine phase of a later frame, so no frame ever waits
// for the network. Every request has a connect and a no-data time-out, a
// deadline for the whole transfer and a cap on the answer's size.
//
//   HttpResponse r = co_await Http::Send(HttpRequest::PostForm(url, form));
//
// Addresses are checked first (UrlPolicy.h): a refused one completes at once
// with HttpResult::Refused and one log line. Bodies are never logged.
#include <cstddef>

#include "engine/async/Task.h"
#include "engine/http/HttpTypes.h"

namespace Corvel {

class Http {
public:
  Http() = delete;

  // Main thread only, with a current world.
  static Task<HttpResponse> Send(HttpRequest request);
  // Transfers handed out and not yet handed back (main thread).
  static std::size_t Pending();
};

} // namespace Corvel
