/*
 * Takes an address apart just far enough to decide whether a request may go out. UrlRefusal checks
 * the scheme first, gets the host from UrlHost and, for plain HTTP, asks IsLoopbackHost about it.
 * All of this is text comparison; no name is looked up.
 */
#include "engine/http/UrlPolicy.h"

#include <algorithm>
#include <cctype>

namespace Corvel {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// 127.a.b.c with four decimal parts of at most 255 each.
bool IsLoopbackIpv4(std::string_view host) {
  int parts = 0;
  // -1 means no digit yet in this part, which tells an empty part, as in 127..1, from a zero.
  int value = -1;
  int first = -1;
  // Runs one step past the end so that the last part is closed like those before a dot.
  for (std::size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '.') {
      if (value < 0) return false;
      if (parts == 0) first = value;
      ++parts;
      value = -1;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(host[i]))) return false;
    value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
    // Checked at each digit, so a long run of digits cannot overflow value.
    if (value > 255) return false;
  }
  return parts == 4 && first == 127;
}

} // namespace

std::string UrlHost(std::string_view url) {
  const std::string lower = Lower(url);
  std::size_t start;
  if (StartsWith(lower, "http://")) start = 7;
  else if (StartsWith(lower, "https://")) start = 8;
  else return "";
  std::string_view rest = std::string_view(lower).substr(start);
  // Cut before looking for "@", since one in the path or query is not part of the host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // user:password@host is not an address form the game uses, but the host is
  // what follows the last "@".
  if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
  // A bracketed IPv6 host has colons of its own, so the brackets bound it and not the port colon:
  // [::1]:80 gives ::1.
  if (StartsWith(rest, "[")) {
    const std::size_t close = rest.find(']');
    return close == std::string_view::npos ? "" : std::string(rest.substr(1, close - 1));
  }
  return std::string(rest.substr(0, rest.find(':')));
}

bool IsLoopbackHost(std::string_view host) {
  const std::string lower = Lower(host);
  return lower == "localhost" || lower == "::1" || IsLoopbackIpv4(lower);
}

std::optional<std::string> UrlRefusal(std::string_view url) {
  const std::string lower = Lower(url);
  if (StartsWith(lower, "https://")) {
    if (UrlHost(url).empty()) return "the address has no host";
    return std::nullopt;
  }
  if (StartsWith(lower, "http://")) {
    // An empty host is not loopback, so it is refused here too.
    if (IsLoopbackHost(UrlHost(url))) return std::nullopt;
    return "plain HTTP is allowed only to this machine (127.0.0.1, ::1, localhost); use https://";
  }
  return "only http:// and https:// addresses are supported";
}

} // namespace Corvel
