// What one sign-in key can write: clears only of the game's own levels, a
// game's pace of records and no more, and expired keys cleared as new
// ones are handed out.
#include "PlatformFixture.h"
#include "server/SqliteDatabase.h"

namespace ZarvoPlatformTest {
namespace {

class RecordLimitsTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    key = GuestKey();
    userNo = UserNo(key);
    ASSERT_FALSE(userNo.empty());
  }

  Reply Clear(const std::string& grade, const std::string& stage, const std::string& level) {
    return Post("game/prog/save", {{"userNo", userNo},
                                   {"gameNo", "18"},
                                   {"grade", grade},
                                   {"stageNum", stage},
                                   {"level", level},
                                   {"uuid", key}});
  }

  std::int64_t Rows(std::string_view sql) {
    auto db = Database();
    auto select = db->Prepare(sql);
    return select.Step() ? select.Int(0) : -1;
  }

  std::string key;
  std::string userNo;
};

TEST_F(RecordLimitsTest, OnlyTheGamesLevelsCanBeCleared) {
  struct Case {
    const char* grade;
    const char* stage;
    const char* level;
    int code;
  };
  const Case cases[] = {
      {"0", "1", "1", 1},   {"5", "6", "5", 1},   {"0", "3", "4", 1},  {"6", "1", "1", -1},
      {"0", "0", "1", -1},  {"0", "7", "1", -1},  {"0", "1", "0", -1}, {"0", "1", "6", -1},
      {"999", "999", "999", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Clear(c.grade, c.stage, c.level).Code(), c.code) << c.grade << "/" << c.stage << "/" << c.level;
  EXPECT_EQ(Store().LevelClearCount(std::stoll(userNo)), 3);
}

TEST_F(RecordLimitsTest, AKeyWritesAtAGamesPaceAndNoFaster) {
  // Clears, play time and stars all count; 120 at once is a long session's worth.
  for (int n = 0; n < 120; ++n) {
    Reply reply = n % 3 == 0   ? Clear("0", "1", "1")
                  : n % 3 == 1 ? Post("game/over", {{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key}})
                               : Post("game/prog/detail/save",
                                      {{"gameId", "18"}, {"starData", R"({"grade1":{"stage1":[1]}})"}, {"uuid", key}});
    ASSERT_EQ(reply.Code(), 1) << n;
  }
  Reply refused = Clear("0", "1", "2");
  EXPECT_EQ(refused.Code(), -1);
  EXPECT_EQ(refused.body["error"], "기록을 너무 자주 보냈습니다. 잠시 뒤에 다시 보내 주세요.");
  EXPECT_EQ(Post("game/over", {{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key}}).Code(), -1);
  EXPECT_EQ(Store().LevelClearCount(std::stoll(userNo)), 40);

  // Another game's key is not held back, and a second later this one writes again.
  std::string other = GuestKey();
  EXPECT_EQ(Post("game/over", {{"userNo", userNo}, {"gameNo", "18"}, {"uuid", other}}).Code(), 1);
  clock += 2;
  EXPECT_EQ(Clear("0", "1", "3").Code(), 1);
  EXPECT_EQ(Clear("0", "1", "4").Code(), 1);
  EXPECT_EQ(Clear("0", "1", "5").Code(), -1);
  // Reading is never counted.
  EXPECT_EQ(Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}).Code(), 1);
}

TEST_F(RecordLimitsTest, ExpiredKeysAreClearedThroughTheirIndex) {
  clock += 11 * 60 * 60;
  std::string later = GuestKey();
  ASSERT_EQ(Rows("SELECT count(*) FROM sign_in_keys"), 2);
  // The first key expires; the next sign-in clears it and keeps the live one.
  clock += 2 * 60 * 60;
  ASSERT_FALSE(GuestKey().empty());
  EXPECT_EQ(Rows("SELECT count(*) FROM sign_in_keys"), 2);
  EXPECT_EQ(Rows("SELECT count(*) FROM sign_in_keys WHERE issued_at = " + std::to_string(kStartTime)), 0);
  EXPECT_FALSE(UserNo(later).empty());
  if (OnPostgres()) return; // the plan below is SQLite's
  ZarvoPlatform::SqliteDatabase db(DatabasePath());
  auto plan = db.Prepare("EXPLAIN QUERY PLAN DELETE FROM sign_in_keys WHERE expires_at <= 0");
  ASSERT_TRUE(plan.Step());
  EXPECT_EQ(plan.Text(3), "SEARCH sign_in_keys USING COVERING INDEX sign_in_keys_by_expiry (expires_at<?)");
}

} // namespace
} // namespace ZarvoPlatformTest
