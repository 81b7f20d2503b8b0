#pragma once
// Which Host headers the server answers. A web page a pupil opens could
// point a name of its own at 127.0.0.1 (DNS rebinding) and then read and
// write through the pupil's browser as if it were the game; its requests
// carry that name as their Host. Addresses written as numbers, the
// loopback names, the name the server listens on and the names a school
// gives it (--host-name) are ours. Over HTTPS any name is taken: a rebound
// name fails the certificate check first.
#include <string_view>

namespace ZarvoPlatform {

// `host` is the Host header as sent ("127.0.0.1:18018", "[::1]:80",
// "school.example"); empty (HTTP/1.0) is taken.
bool ServedHost(std::string_view host, std::string_view listenHost, std::string_view hostName, bool tls);

} // namespace ZarvoPlatform
