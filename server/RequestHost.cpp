#include "server/RequestHost.h"

#include "server/ListenAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace ZarvoPlatform {

namespace {

// The name without its port, in lower case; "[::1]" becomes "::1".
std::string NameOf(std::string_view host) {
  std::string_view name = host;
  if (name.starts_with('[')) {
    std::size_t close = name.find(']');
    name = close == std::string_view::npos ? std::string_view() : name.substr(1, close - 1);
  } else if (std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
    name = name.substr(0, colon);
  }
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.ends_with('.')) lower.pop_back(); // "localhost." is still localhost
  return lower;
}

bool NumericAddress(const std::string& name) {
  unsigned char bytes[16];
  return inet_pton(AF_INET, name.c_str(), bytes) == 1 || inet_pton(AF_INET6, name.c_str(), bytes) == 1;
}

} // namespace

bool ServedHost(std::string_view host, std::string_view listenHost, std::string_view hostName, bool tls) {
  if (host.empty() || tls) return true;
  std::string name = NameOf(host);
  if (name.empty()) return false;
  return NumericAddress(name) || IsLoopbackHost(name) || name == NameOf(listenHost) ||
         (!hostName.empty() && name == NameOf(hostName));
}

} // namespace ZarvoPlatform
