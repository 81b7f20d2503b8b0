// Another process holding the database's write lock (an add-pupil run, a
// backup) holds back writes only: key checks and star reads go on.
#include "PlatformFixture.h"
#include "server/SqliteDatabase.h"

#include <future>

namespace ZarvoPlatformTest {
namespace {

class OutsideWriterTest : public PlatformFixture {};

TEST_F(OutsideWriterTest, ReadsGoOnWhileAnotherProcessHoldsTheWriteLock) {
  std::string key = GuestKey();
  std::string userNo = UserNo(key);
  Reply saved =
      Post("game/prog/detail/save", {{"gameId", "18"}, {"starData", R"({"grade1":{"stage1":[2]}})"}, {"uuid", key}});
  ASSERT_EQ(saved.Code(), 1);

  auto outside = std::make_unique<ZarvoPlatform::SqliteDatabase>(DatabasePath());
  outside->Execute("BEGIN IMMEDIATE");
  // A level clear waits for the lock on a connection of its own.
  std::future<Reply> clear = std::async(std::launch::async, [&] {
    httplib::Client game("127.0.0.1", server->Port());
    return ReadReply(game.Post("/api/game/prog/save", httplib::Params{{"userNo", userNo},
                                                                      {"gameNo", "18"},
                                                                      {"grade", "0"},
                                                                      {"stageNum", "1"},
                                                                      {"level", "2"},
                                                                      {"uuid", key}}));
  });
  for (int i = 0; i < 3; ++i) {
    Reply stars = Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}});
    EXPECT_EQ(stars.Code(), 1) << stars.body.dump();
    EXPECT_EQ(stars.body["data"]["progDetailContent"], R"({"grade1":{"stage1":[2]}})");
    EXPECT_EQ(UserNo(key), userNo);
  }
  // Answered while the write still waits.
  EXPECT_EQ(clear.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  outside->Execute("COMMIT");
  outside.reset();
  EXPECT_EQ(clear.get().Code(), 1);
  EXPECT_EQ(Store().LevelClearCount(std::stoll(userNo)), 1);
}

} // namespace
} // namespace ZarvoPlatformTest
