// Fifty pupils' games at once: every report answered and kept, none mixed up.
#include "PlatformFixture.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <latch>
#include <thread>

namespace ZarvoPlatformTest {
namespace {

class ManyClientsTest : public PlatformFixture {
protected:
  // How many connections the kernel queues for the server before it takes
  // them: Linux reports a listening socket's backlog as tcpi_sacked.
  int ListenBacklog() {
    for (int fd = 0; fd < 4096; ++fd) {
      sockaddr_in address{};
      socklen_t size = sizeof address;
      int listening = 0;
      socklen_t flagSize = sizeof listening;
      if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET ||
          ntohs(address.sin_port) != server->Port() ||
          getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) != 0 || !listening)
        continue;
      tcp_info info{};
      socklen_t infoSize = sizeof info;
      if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0) return static_cast<int>(info.tcpi_sacked);
    }
    return -1;
  }
};

TEST_F(ManyClientsTest, AWholeClassCanWaitToBeAccepted) {
  // Games that connect while the workers are busy wait in this queue; a
  // short one drops them, and their requests fail.
  EXPECT_GE(ListenBacklog(), 50);
}

TEST_F(ManyClientsTest, FiftyGamesConnectAndReportInTheSameMoment) {
  constexpr int kGames = 50;
  constexpr int kReportsEach = 20;
  // Five pupils with five games each (a class on shared tablets), and the
  // same number of games again on the one guest account.
  constexpr int kPupils = 5;
  struct Account {
    std::string key;
    std::string userNo;
  };
  std::vector<Account> pupils;
  for (int p = 0; p < kPupils; ++p) {
    ASSERT_EQ(Store().AddPupil("pupil" + std::to_string(p), 1, "pw" + std::to_string(p)),
              ZarvoPlatform::AddPupilResult::Added);
    std::string key = SignIn("pupil" + std::to_string(p), "pw" + std::to_string(p));
    pupils.push_back({key, UserNo(key)});
  }
  // Every guest game signs in for a key of its own; five share each key
  // here, as the pupils' tablets do, to keep each key's writes a class's.
  std::vector<Account> guests;
  for (int g = 0; g < kPupils; ++g) {
    std::string guestKey = GuestKey();
    guests.push_back({guestKey, UserNo(guestKey)});
  }

  // Every game opens its connection at once, as a class pressing Play together.
  std::latch start(kGames);
  std::vector<int> accepted(kGames, 0), wellFormed(kGames, 0);
  std::vector<std::thread> games;
  for (int i = 0; i < kGames; ++i) {
    const Account& account = i % 2 == 1 ? guests[i / 2 % kPupils] : pupils[i / 2 % kPupils];
    games.emplace_back([&, i] {
      httplib::Client game("127.0.0.1", server->Port());
      game.set_keep_alive(true); // one connection per game, as the game's client keeps it
      start.arrive_and_wait();
      for (int n = 0; n < kReportsEach; ++n) {
        httplib::Params form{{"userNo", account.userNo},
                             {"gameNo", "18"},
                             {"grade", "0"},
                             {"stageNum", std::to_string(1 + n % 6)},
                             {"level", std::to_string(1 + n % 5)},
                             {"uuid", account.key}};
        Reply reply = ReadReply(game.Post("/api/game/prog/save", form));
        wellFormed[i] += WellFormed(reply.body) ? 1 : 0;
        accepted[i] += reply.Code() == 1 ? 1 : 0;
      }
    });
  }
  for (std::thread& game : games) game.join();

  for (int i = 0; i < kGames; ++i) {
    EXPECT_EQ(accepted[i], kReportsEach) << "game " << i;
    EXPECT_EQ(wellFormed[i], kReportsEach) << "game " << i;
  }
  for (int p = 0; p < kPupils; ++p)
    EXPECT_EQ(Store().LevelClearCount(std::stoll(pupils[p].userNo)), 5 * kReportsEach) << "pupil " << p;
  EXPECT_EQ(Store().LevelClearCount(std::stoll(guests[0].userNo)), kGames / 2 * kReportsEach);
  EXPECT_EQ(Store().IntegrityCheck(), "ok");
}

TEST_F(ManyClientsTest, FiftySignInsAtOnce) {
  std::vector<std::string> keys(50);
  std::vector<std::thread> games;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    games.emplace_back([&, i] {
      httplib::Client game("127.0.0.1", server->Port());
      Reply reply = ReadReply(game.Post(
          "/api/game/login", httplib::Params{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}}));
      // A failed sign-in leaves its slot empty, which the check after the sort picks up.
      if (reply.Code() == 1) keys[i] = reply.body["data"]["uuid"];
    });
  }
  for (std::thread& game : games) game.join();
  // Sorting brings equal keys side by side, which std::unique needs to find them, and puts an
  // empty one first, so looking at the front covers all 50.
  std::sort(keys.begin(), keys.end());
  EXPECT_FALSE(keys.front().empty());
  EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end()) << "every sign-in gets a key of its own";
}

} // namespace
} // namespace ZarvoPlatformTest
