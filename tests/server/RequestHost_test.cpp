// Host names a loopback server answers: its own, the loopback names and
// addresses as numbers, never a name someone else pointed at this machine.
#include "PlatformFixture.h"
#include "server/RequestHost.h"

namespace ZarvoPlatformTest {
namespace {

using ZarvoPlatform::ServedHost;

TEST(RequestHost, NamesAPlainHttpServerAnswers) {
  struct Case {
    const char* host;
    const char* listenHost;
    bool served;
  };
  const Case cases[] = {
      {"127.0.0.1:18018", "127.0.0.1", true},
      {"localhost:18018", "127.0.0.1", true},
      {"LocalHost", "127.0.0.1", true},
      {"localhost.", "127.0.0.1", true},
      {"[::1]:18018", "::1", true},
      {"192.168.0.7:18018", "0.0.0.0", true},
      {"", "127.0.0.1", true},
      {"school.example:18018", "school.example", true},
      {"School.Example", "school.example", true},
      {"attacker.example:18018", "127.0.0.1", false},
      {"127.0.0.1.attacker.example", "127.0.0.1", false},
      {"localhost.attacker.example:18018", "127.0.0.1", false},
      {"school.example.attacker.example", "school.example", false},
      {"[::1", "::1", false},
      {":18018", "127.0.0.1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ServedHost(c.host, c.listenHost, "", false), c.served) << c.host;
  // A school's own name for a server on every address.
  EXPECT_TRUE(ServedHost("zarvo.school.lan:18018", "0.0.0.0", "zarvo.school.lan", false));
  EXPECT_FALSE(ServedHost("attacker.example:18018", "0.0.0.0", "zarvo.school.lan", false));
  // Over HTTPS the certificate already ties the name to the server.
  EXPECT_TRUE(ServedHost("attacker.example", "0.0.0.0", "", true));
}

class RequestHostTest : public PlatformFixture {};

TEST_F(RequestHostTest, ARequestNamingAnotherHostIsRefused) {
  httplib::Params guest{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}};
  Reply rebound = ReadReply(client->Post("/api/game/login", {{"Host", "attacker.example"}}, guest));
  EXPECT_EQ(rebound.status, 421);
  EXPECT_TRUE(WellFormed(rebound.body)) << rebound.body.dump();
  EXPECT_EQ(rebound.body["error"], "이 서버의 주소가 아닙니다.");
  httplib::Headers localhost{{"Host", "localhost:" + std::to_string(server->Port())}};
  Reply local = ReadReply(client->Post("/api/game/login", localhost, guest));
  EXPECT_EQ(local.Code(), 1) << local.body.dump();
}

} // namespace
} // namespace ZarvoPlatformTest
