// A client that sends its request a byte at a time, or sends nothing, or
// keeps many connections open, costs the server no worker: the pupils'
// games are answered while it waits, and it is let go at its deadline.
#include "GatedServerFixture.h"

#include <thread>
#include <vector>

namespace ZarvoPlatformTest {
namespace {

using std::chrono::milliseconds;

class SlowClientsTest : public GatedServerFixture {};

constexpr const char* kHalfAHead = "POST /api/game/get/prog/detail HTTP/1.1\r\nHost: 127.0.0.1\r\n";

TEST_F(SlowClientsTest, AStarReadIsAnsweredWhileSixtyFourConnectionsSendHalfAHead) {
  StartServer();
  // Sixteen from each of four other addresses, under the cap per address.
  const char* addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 64; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server->Port(), addresses[i % 4]));
    ASSERT_TRUE(slow.back()->Connected());
    ASSERT_TRUE(slow.back()->Send(kHalfAHead));
  }
  EXPECT_EQ(ReadStars(std::chrono::seconds(3)), 1);
}

TEST_F(SlowClientsTest, AStarReadOverTlsIsAnsweredWhileMoreConnectionsThanWorkersStallInTheirHandshake) {
  ZarvoPlatform::HttpLimits limits;
  limits.workerThreads = 4;
  StartServer(limits, Transport::Tls);
  // The first bytes of a TLS record, and then nothing: a handshake that never ends.
  std::vector<std::unique_ptr<RawConnection>> stalled;
  for (int i = 0; i < 8; ++i) {
    stalled.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.2"));
    ASSERT_TRUE(stalled.back()->Send(std::string("\x16\x03\x01", 3)));
  }
  EXPECT_EQ(ReadStars(std::chrono::seconds(3)), 1);
}

TEST_F(SlowClientsTest, ARequestNotWholeByItsDeadlineIsLetGo) {
  ZarvoPlatform::HttpLimits limits;
  limits.requestDeadline = milliseconds(300);
  StartServer(limits);
  RawConnection slow(server->Port(), "127.0.0.2");
  // One byte every 50 ms for at most three seconds, each well within any
  // wait for a single read.
  const std::string head = std::string(kHalfAHead) + "X-Pad: " + std::string(100, 'a');
  for (std::size_t at = 0; at < 60 && !slow.AnswerWaiting(); ++at) {
    if (!slow.Send(head.substr(at, 1))) break;
    std::this_thread::sleep_for(milliseconds(50));
  }
  slow.ReadUntilClosed(milliseconds(1000));
  EXPECT_TRUE(slow.ClosedByServer());
  EXPECT_EQ(ReadStars(std::chrono::seconds(3)), 1);
}

TEST_F(SlowClientsTest, OneAddressPastItsConnectionCapIsToldTheServerIsBusy) {
  ZarvoPlatform::HttpLimits limits;
  limits.connectionsPerAddress = 4;
  StartServer(limits);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.9"));
  RawConnection fifth(server->Port(), "127.0.0.9");
  std::string answer = fifth.ReadUntilClosed(milliseconds(3000));
  EXPECT_EQ(StatusOf(answer), 503) << answer;
  auto body = nlohmann::json::parse(BodyOf(answer), nullptr, false);
  EXPECT_TRUE(body.is_object() && body["code"].is_number_integer() && body["code"].get<int>() < 0) << answer;
  // Another address, and the first four themselves, are still answered.
  RawConnection other(server->Port(), "127.0.0.10");
  ASSERT_TRUE(other.Send(FormRequest("/api/game/get/prog/detail", "uuid=" + key + "&gameId=18", "Connection: close\r\n")));
  EXPECT_EQ(StatusOf(other.ReadUntilClosed(milliseconds(3000))), 200);
  ASSERT_TRUE(held[0]->Send(FormRequest("/api/game/get/prog/detail", "uuid=" + key + "&gameId=18", "Connection: close\r\n")));
  EXPECT_EQ(StatusOf(held[0]->ReadUntilClosed(milliseconds(3000))), 200);
}

TEST_F(SlowClientsTest, KeptAliveConnectionsHoldNoWorkerBetweenRequests) {
  ZarvoPlatform::HttpLimits limits;
  limits.workerThreads = 1;
  limits.idleKeepAlive = milliseconds(10'000);
  StartServer(limits);
  // Eight games answered once each, their connections kept for a next report.
  std::vector<std::unique_ptr<httplib::Client>> games;
  for (int i = 0; i < 8; ++i) {
    games.push_back(std::make_unique<httplib::Client>("127.0.0.1", server->Port()));
    games.back()->set_keep_alive(true);
    games.back()->set_read_timeout(std::chrono::seconds(3));
    auto answer = games.back()->Post("/api/game/get/prog/detail", httplib::Params{{"uuid", key}, {"gameId", "18"}});
    ASSERT_TRUE(answer) << "game " << i;
    EXPECT_EQ(answer->status, 200);
  }
  // The one worker is free for a ninth, and for the first game's next report.
  EXPECT_EQ(ReadStars(std::chrono::seconds(3)), 1);
  auto again = games[0]->Post("/api/game/get/prog/detail", httplib::Params{{"uuid", key}, {"gameId", "18"}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
}

TEST_F(SlowClientsTest, AStoppingServerIsNotKeptByABodyThatIsStillComing) {
  ZarvoPlatform::HttpLimits limits;
  limits.requestDeadline = std::chrono::seconds(30);
  StartServer(limits);
  // A chunked body goes to a worker at once; this one stops after a chunk.
  RawConnection slow(server->Port(), "127.0.0.2");
  ASSERT_TRUE(slow.Send("POST /api/game/login HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\n\r\n5\r\ngameN\r\n"));
  EXPECT_EQ(ReadStars(std::chrono::seconds(3)), 1); // by now the slow one is with its worker
  auto start = std::chrono::steady_clock::now();
  server->Stop();
  // Far below the request's thirty seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

} // namespace
} // namespace ZarvoPlatformTest
