// Fifty pupils' games at once: every report answered and kept, none mixed up.
#include "PlatformFixture.h"

#include <thread>

namespace ZarvoPlatformTest {
namespace {

class ManyClientsTest : public PlatformFixture {};

TEST_F(ManyClientsTest, FiftyClientsReportAtOnce) {
  constexpr int kClients = 50;
  constexpr int kReportsEach = 20;
  // Five pupils with five games each (a class on shared tablets), and the
  // same number of games again on the one guest account.
  constexpr int kPupils = 5;
  std::vector<std::string> keys(kClients), userNos(kClients);
  for (int p = 0; p < kPupils; ++p)
    ASSERT_EQ(Store().AddPupil("pupil" + std::to_string(p), 1, "pw" + std::to_string(p)),
              ZarvoPlatform::AddPupilResult::Added);

  std::vector<int> accepted(kClients, 0), wellFormed(kClients, 0);
  std::vector<std::thread> games;
  for (int i = 0; i < kClients; ++i) {
    games.emplace_back([&, i] {
      httplib::Client game("127.0.0.1", server->Port());
      auto post = [&](const char* path, const httplib::Params& form) { return ReadReply(game.Post(path, form)); };
      bool guest = i % 2 == 1;
      std::string pupil = std::to_string(i / 2 % kPupils);
      Reply signIn = post("/api/game/login", {{"gameNo", "18"},
                                              {"loginId", guest ? "guest" : "pupil" + pupil},
                                              {"loginPw", guest ? "zarvo-guest" : "pw" + pupil}});
      if (signIn.Code() != 1) return;
      keys[i] = signIn.body["data"]["uuid"];
      Reply info = post("/api/game/userInfo", {{"gameNo", "18"}, {"uuid", keys[i]}});
      if (info.Code() != 1) return;
      userNos[i] = info.body["data"]["userNo"];
      for (int n = 0; n < kReportsEach; ++n) {
        Reply reply = post("/api/game/prog/save", {{"userNo", userNos[i]},
                                                   {"gameNo", "18"},
                                                   {"grade", "0"},
                                                   {"stageNum", std::to_string(1 + n % 6)},
                                                   {"level", std::to_string(1 + n % 5)},
                                                   {"uuid", keys[i]}});
        wellFormed[i] += WellFormed(reply.body) ? 1 : 0;
        accepted[i] += reply.Code() == 1 ? 1 : 0;
      }
    });
  }
  for (std::thread& game : games) game.join();

  for (int i = 0; i < kClients; ++i) {
    EXPECT_EQ(accepted[i], kReportsEach) << "client " << i;
    EXPECT_EQ(wellFormed[i], kReportsEach) << "client " << i;
  }
  for (int p = 0; p < kPupils; ++p) {
    std::int64_t userNo = Store().FindPupil("pupil" + std::to_string(p))->userNo;
    EXPECT_EQ(Store().LevelClearCount(userNo), kReportsEach * kClients / 2 / kPupils) << "pupil " << p;
  }
  EXPECT_EQ(Store().LevelClearCount(Store().FindPupil("guest")->userNo), kReportsEach * kClients / 2);
  EXPECT_EQ(Store().IntegrityCheck(), "ok");
}

} // namespace
} // namespace ZarvoPlatformTest
