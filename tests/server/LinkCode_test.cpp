// One-time link codes against a real server on loopback: a launcher that
// holds a pupil's key asks for a code, and the game trades the code for a
// key of its own, once, within the code's minute.
#include "PlatformFixture.h"

namespace ZarvoPlatformTest {
namespace {

class LinkCodeTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    launcherKey = SignIn("mina", "hunter2");
    ASSERT_FALSE(launcherKey.empty());
  }

  std::string IssueCode(const std::string& key) {
    Reply reply = Post("game/linkCode", {{"gameNo", "18"}, {"uuid", key}});
    return reply.Code() == 1 ? reply.body["data"]["code"].get<std::string>() : std::string();
  }

  Reply Redeem(const std::string& code) { return Post("game/linkCode/redeem", {{"gameNo", "18"}, {"code", code}}); }

  std::string launcherKey;
};

TEST_F(LinkCodeTest, ACodeBuysOneNewKeyOfTheSamePupil) {
  Reply issued = Post("game/linkCode", {{"gameNo", "18"}, {"uuid", launcherKey}});
  ASSERT_EQ(issued.Code(), 1) << issued.body.dump();
  EXPECT_EQ(issued.body["data"]["expiresIn"], 60);
  const std::string code = issued.body["data"]["code"];

  Reply redeemed = Redeem(code);
  ASSERT_EQ(redeemed.Code(), 1) << redeemed.body.dump();
  const std::string key = redeemed.body["data"]["uuid"];
  EXPECT_NE(key, launcherKey);
  EXPECT_NE(key, code);
  EXPECT_EQ(UserNo(key), UserNo(launcherKey));

  // Used up: a second game with the same link gets nothing.
  Reply again = Redeem(code);
  EXPECT_EQ(again.Code(), -1);
  EXPECT_EQ(again.body["error"], "로그인 링크가 만료되었거나 이미 쓰였습니다. 다시 로그인해 주세요.");
  EXPECT_TRUE(again.body["data"].is_null());
}

TEST_F(LinkCodeTest, RefusedCodesAndIssuers) {
  const std::string stale = IssueCode(launcherKey);
  clock += 60;
  const std::string fresh = IssueCode(launcherKey);
  ASSERT_FALSE(stale.empty());
  ASSERT_FALSE(fresh.empty());

  EXPECT_EQ(Redeem(stale).Code(), -1) << "a code past its minute";
  EXPECT_EQ(Redeem(launcherKey).Code(), -1) << "a sign-in key is no code";
  EXPECT_EQ(Redeem(std::string(32, '0')).Code(), -1) << "a made-up code";
  EXPECT_EQ(Redeem(std::string(65, 'a')).Code(), -1) << "a code too long to look up";
  EXPECT_EQ(Post("game/linkCode/redeem", {{"gameNo", "18"}}).Code(), -1) << "no code at all";
  EXPECT_EQ(Post("game/linkCode/redeem", {{"gameNo", "19"}, {"code", fresh}}).Code(), -1) << "another game";
  EXPECT_TRUE(IssueCode("not-a-key").empty()) << "only a live key asks for a code";

  // Revoking the pupil's keys ends the codes made with them too.
  ASSERT_TRUE(Store().RevokeKeys("mina"));
  EXPECT_EQ(Redeem(fresh).Code(), -1);
}

} // namespace
} // namespace ZarvoPlatformTest
