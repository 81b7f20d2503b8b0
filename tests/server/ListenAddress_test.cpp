// --listen texts, and which hosts count as this machine only.
#include "server/ListenAddress.h"

#include <gtest/gtest.h>

namespace ZarvoPlatformTest {
namespace {

// The port runs from 0 to 65535 and has to be all digits. An IPv6 host needs brackets, which are
// taken off the result; without them ::1:80 is refused, as its last colon could belong to the
// address.
TEST(ListenAddress, ParsesHostAndPort) {
  struct Case {
    const char* text;
    const char* host; // nullptr: refused
    int port;
  };
  const Case cases[] = {
      {"127.0.0.1:18018", "127.0.0.1", 18018}, {"0.0.0.0:443", "0.0.0.0", 443}, {"[::1]:0", "::1", 0},
      {"localhost:8080", "localhost", 8080},   {"127.0.0.1", nullptr, 0},        {":80", nullptr, 0},
      {"::1:80", nullptr, 0},                  {"127.0.0.1:65536", nullptr, 0},  {"127.0.0.1:-1", nullptr, 0},
      {"127.0.0.1:80x", nullptr, 0},           {"[]:80", nullptr, 0},            {"127.0.0.1:", nullptr, 0},
  };
  for (const Case& c : cases) {
    auto address = ZarvoPlatform::ParseListenAddress(c.text);
    ASSERT_EQ(address.has_value(), c.host != nullptr) << c.text;
    // A refused text has no address to compare; the assertion above has already settled that this
    // was expected.
    if (!address) continue;
    EXPECT_EQ(address->host, c.host) << c.text;
    EXPECT_EQ(address->port, c.port) << c.text;
  }
}

TEST(ListenAddress, LoopbackHosts) {
  for (const char* host : {"127.0.0.1", "127.1.2.3", "::1", "localhost"})
    EXPECT_TRUE(ZarvoPlatform::IsLoopbackHost(host)) << host;
  for (const char* host : {"0.0.0.0", "192.168.1.10", "::", "128.0.0.1", "example.org", ""})
    EXPECT_FALSE(ZarvoPlatform::IsLoopbackHost(host)) << host;
}

} // namespace
} // namespace ZarvoPlatformTest
