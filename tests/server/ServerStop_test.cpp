// Quitting the game stops its bundled server while a game may still be
// waiting for an answer: a report the server is answering at that moment
// still gets its answer, and it is kept.
#include "PlatformFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace ZarvoPlatformTest {
namespace {

// False once the server has closed its listening socket.
bool Accepts(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool accepted = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return accepted;
}

httplib::Params ClearOfLevel(const std::string& userNo, const std::string& key, int stage, int level) {
  return {{"userNo", userNo},
          {"gameNo", "18"},
          {"grade", "0"},
          {"stageNum", std::to_string(stage)},
          {"level", std::to_string(level)},
          {"uuid", key}};
}

TEST(ServerStop, AReportBeingAnsweredWhenTheGameQuitsStillGetsItsAnswerAndIsKept) {
  ZarvoTest::TempFolder folder;
  // The server reads the clock while it answers a report: the first read
  // after `holdNextAnswer` is set waits there until the test lets it go.
  std::atomic<bool> holdNextAnswer = false;
  std::promise<void> answering;
  std::promise<void> letGo;
  std::shared_future<void> letGoSeen = letGo.get_future().share();
  ZarvoPlatform::PlatformOptions options;
  options.port = 0;
  options.databasePath = (folder.Path() / "platform.sqlite3").string();
  options.now = [&] {
    if (holdNextAnswer.exchange(false)) {
      answering.set_value();
      letGoSeen.wait();
    }
    return kStartTime;
  };
  ZarvoPlatform::PlatformServer server(options);
  ASSERT_TRUE(server.Start().ok);
  const int port = server.Port();

  // The game's client keeps its connection alive, as libcurl does.
  httplib::Client game("127.0.0.1", port);
  game.set_keep_alive(true);
  Reply signedIn =
      ReadReply(game.Post("/api/game/login",
                          httplib::Params{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}}));
  ASSERT_EQ(signedIn.Code(), 1);
  std::string key = signedIn.body["data"]["uuid"];
  Reply info = ReadReply(game.Post("/api/game/userInfo", httplib::Params{{"gameNo", "18"}, {"uuid", key}}));
  ASSERT_EQ(info.Code(), 1);
  std::string userNo = info.body["data"]["userNo"];

  holdNextAnswer = true;
  std::future<Reply> report = std::async(std::launch::async, [&] {
    return ReadReply(game.Post("/api/game/prog/save", ClearOfLevel(userNo, key, 2, 3)));
  });
  answering.get_future().wait();
  std::thread quit([&] { server.Stop(); });
  // The answer goes out only after the server has stopped taking games.
  while (Accepts(port)) {
  }
  letGo.set_value();
  Reply answer = report.get();
  quit.join();

  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.Code(), 1) << answer.body.dump();
  ASSERT_TRUE(server.Start().ok);
  std::int64_t pupil = std::stoll(userNo);
  EXPECT_EQ(server.Store().LevelClearCount(pupil), 1);
  EXPECT_EQ(server.Store().LastLevelClear(pupil).stage, 2);
  EXPECT_EQ(server.Store().LastLevelClear(pupil).level, 3);
}

} // namespace
} // namespace ZarvoPlatformTest
