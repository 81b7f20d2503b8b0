/*
 * Splits a HOST:PORT text into its parts and tells whether a host is loopback, judging by the text
 * alone without a name lookup.
 */
#include "server/ListenAddress.h"

#include <arpa/inet.h>

#include <charconv>

namespace ZarvoPlatform {

std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
  // The last colon is the separator, since "[::1]:8080" has others within the host.
  std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  std::string_view portText = text.substr(colon + 1);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    // The host is kept without its brackets, as "::1".
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return std::nullopt; // an IPv6 address needs its brackets
  }
  int port = -1;
  // Parsing stops at the first character that is no digit, so the end test below refuses "80x".
  auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (portText.empty() || error != std::errc() || end != portText.data() + portText.size() || port < 0 ||
      port > 65535)
    return std::nullopt;
  return ListenAddress{std::string(host), port};
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost") return true;
  std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

} // namespace ZarvoPlatform
