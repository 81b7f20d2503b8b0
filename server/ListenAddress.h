#pragma once
// The address a platform server listens on, as written on the command line:
// "127.0.0.1:18018", "0.0.0.0:443", "[::1]:8080", "localhost:0".
#include <optional>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

struct ListenAddress {
  std::string host;
  int port = 0;
};

// Empty when the text is not HOST:PORT with a port from 0 to 65535.
std::optional<ListenAddress> ParseListenAddress(std::string_view text);

// True for addresses only this machine can reach (127.0.0.0/8, ::1, "localhost").
bool IsLoopbackHost(std::string_view host);

} // namespace ZarvoPlatform
