#pragma once
// Which addresses the game may talk to. HTTPS goes anywhere, with the
// server's certificate checked; plain HTTP only to this machine (127.0.0.0/8,
// ::1, localhost), where nothing travels over a network a pupil shares, and
// never through a proxy (CurlWorker ignores http_proxy and ALL_PROXY for it).
#include <optional>
#include <string>
#include <string_view>

namespace Corvel {

// The host of an http:// or https:// address ("" when there is none).
std::string UrlHost(std::string_view url);
bool IsLoopbackHost(std::string_view host);
// Why `url` must not be requested, or nothing when it may be.
std::optional<std::string> UrlRefusal(std::string_view url);

} // namespace Corvel
