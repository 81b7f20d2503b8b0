// The class ranking as the lobby asks for it, from a real server on
// loopback: the pupils of the asking pupil's grade by the stars the game
// shows, names and totals only, the guest never ranked nor answered.
#include "PlatformFixture.h"

#include <set>

namespace ZarvoPlatformTest {
namespace {

class RankingTest : public PlatformFixture {
protected:
  // A pupil of `grade` with the game's stars of stage 1 and 2.
  std::string AddPupil(const std::string& loginId, int grade, const std::string& stars) {
    EXPECT_EQ(Store().AddPupil(loginId, grade, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    std::string key = SignIn(loginId, "hunter2");
    if (!stars.empty()) {
      Reply saved = Post("game/prog/detail/save", {{"gameId", "18"}, {"starData", stars}, {"uuid", key}});
      EXPECT_EQ(saved.Code(), 1) << saved.body.dump();
    }
    return key;
  }
  Reply Ranking(const std::string& key) { return Post("game/rank", {{"gameNo", "18"}, {"uuid", key}}); }
  // "rank name stars" per row.
  static std::vector<std::string> Rows(const Reply& reply) {
    std::vector<std::string> rows;
    for (const auto& row : reply.body["data"]["pupils"])
      rows.push_back(std::to_string(row["rank"].get<int>()) + " " + row["name"].get<std::string>() + " " +
                     std::to_string(row["stars"].get<int>()));
    return rows;
  }
};

TEST_F(RankingTest, ThePupilsOfTheSameGradeByStarsTiesSharingARank) {
  std::string mina = AddPupil("mina", 3, R"({"grade1":{"stage1":[3,3,1,0,0]}})");
  AddPupil("민수", 3, R"({"grade1":{"stage1":[3,3],"stage2":[1]}})");
  AddPupil("joon", 3, R"({"grade1":{"stage6":[2,2,2,1,0]}})");
  AddPupil("hana", 3, "");
  // Another grade's pupil, and stars the game does not show (another grade's
  // row, a sixth level) count for nothing.
  AddPupil("seo", 4, R"({"grade1":{"stage1":[3,3,3,3,3]}})");
  AddPupil("ara", 3, R"({"grade2":{"stage1":[3,3,3]},"grade1":{"stage3":[0,0,0,0,0,3]}})");
  GuestKey();

  Reply reply = Ranking(mina);
  ASSERT_EQ(reply.Code(), 1) << reply.body.dump();
  EXPECT_EQ(reply.body["data"]["grade"], 3);
  EXPECT_EQ(Rows(reply), (std::vector<std::string>{"1 joon 7", "1 mina 7", "1 민수 7", "4 ara 0", "4 hana 0"}));
  // Nothing about a pupil but the rank, the name and the total.
  for (const auto& row : reply.body["data"]["pupils"]) {
    std::set<std::string> keys;
    for (const auto& [key, value] : row.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"rank", "name", "stars"}));
  }
  EXPECT_EQ(reply.body.dump().find("userNo"), std::string::npos);
}

TEST_F(RankingTest, RefusalsAnswerInTheApisShape) {
  std::string mina = AddPupil("mina", 3, "");
  struct Case {
    const char* what;
    httplib::Params form;
  };
  const Case cases[] = {
      {"the guest", {{"gameNo", "18"}, {"uuid", GuestKey()}}},
      {"no key", {{"gameNo", "18"}}},
      {"an unknown key", {{"gameNo", "18"}, {"uuid", "not-a-key"}}},
      {"another game", {{"gameNo", "7"}, {"uuid", mina}}},
  };
  for (const Case& c : cases) {
    Reply reply = Post("game/rank", c.form);
    EXPECT_EQ(reply.status, 200) << c.what;
    EXPECT_TRUE(WellFormed(reply.body)) << c.what;
    EXPECT_EQ(reply.Code(), -1) << c.what;
    EXPECT_FALSE(reply.body["error"].get<std::string>().empty()) << c.what;
  }
  EXPECT_EQ(Post("game/rank", {{"gameNo", "18"}, {"uuid", GuestKey()}}).body["error"], "게스트는 순위에 나오지 않아요.");
  // A key that has expired no longer sees the class.
  clock += ZarvoPlatform::kDefaultKeyLifetimeSeconds + 1;
  EXPECT_EQ(Ranking(mina).Code(), -1);
}

// A big grade lists its first fifty; the asking pupil below them still
// finds their own row, after them.
TEST_F(RankingTest, ALongListStopsAtFiftyAndKeepsTheAskersRow) {
  for (int i = 0; i < 55; ++i) {
    ASSERT_EQ(Store().AddPupil("p" + std::to_string(100 + i), 2, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
  }
  std::string top = AddPupil("aaa", 2, R"({"grade1":{"stage1":[1]}})");
  std::string last = AddPupil("zzz", 2, "");
  std::vector<std::string> rows = Rows(Ranking(last));
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(rows.front(), "1 aaa 1");
  EXPECT_EQ(rows[49], "2 p148 0");
  EXPECT_EQ(rows.back(), "2 zzz 0");
  EXPECT_EQ(Rows(Ranking(top)).size(), 50u);
}

// A key that asks without end is held back as its writes are, and may ask
// again once its budget has refilled.
TEST_F(RankingTest, AKeyAskingWithoutPauseIsHeldBack) {
  std::string mina = AddPupil("mina", 3, "");
  const ZarvoPlatform::KeyWriteRule rule;
  int answered = 0;
  for (int i = 0; i < static_cast<int>(rule.burst) + 5; ++i) answered += Ranking(mina).Code() == 1;
  EXPECT_EQ(answered, static_cast<int>(rule.burst));
  EXPECT_EQ(Ranking(mina).body["error"], "순위를 너무 자주 물었습니다. 잠시 뒤에 다시 열어 주세요.");
  // The ranking's budget is its own: the pupil's stars are still saved.
  EXPECT_EQ(Post("game/prog/detail/save", {{"gameId", "18"}, {"starData", "{}"}, {"uuid", mina}}).Code(), 1);
  clock += 10;
  EXPECT_EQ(Ranking(mina).Code(), 1);
}

TEST_F(RankingTest, UserInfoCarriesThePupilsGradeButNotTheGuests) {
  std::string mina = AddPupil("mina", 3, "");
  Reply info = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", mina}});
  EXPECT_EQ(info.body["data"]["loginId"], "mina");
  EXPECT_EQ(info.body["data"]["grade"], 3);
  Reply guest = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", GuestKey()}});
  EXPECT_EQ(guest.Code(), 1);
  EXPECT_FALSE(guest.body["data"].contains("grade"));
}

} // namespace
} // namespace ZarvoPlatformTest
