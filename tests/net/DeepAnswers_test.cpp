// A platform that answers with JSON nested a hundred thousand levels deep (a
// 200 KB body): every answer of the game is refused while it is read, with
// a line that says why, and nothing is copied or written back level by level
// (that would overflow the stack).
#include <gtest/gtest.h>

#include <string>

#include "net/NetFixture.h"
#include "net/StarDataManager.h"

namespace {

using nlohmann::json;
using ZarvoTest::Answer;
using ZarvoTest::RecordedRequest;
using ZarvoTest::TestReply;

constexpr int kDeep = 100'000;

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

class DeepAnswerTest : public ZarvoTest::NetFixture {
protected:
  DeepAnswerTest() {
    NetworkManager::uuid = "key-0001";
    NetworkManager::userNo = "1207";
    stars = Add<StarDataManager>("StarDataManager");
    Add<ZarvoTest::RecordingLogInPanel>("LogInPanel");
  }
  void Answering(const std::string& path, const std::string& body) {
    platform.On(path, [body](const RecordedRequest&) { return TestReply{200, body}; });
  }

  StarDataManager* stars = nullptr;
};

TEST_F(DeepAnswerTest, EveryAnswerOfThePlatformIsRefused) {
  const std::string deepAnswer = "{\"code\":1,\"error\":\"\",\"data\":{\"x\":" + Nested(kDeep) + "}}";
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> ask;
    const char* logged;
  };
  const Case cases[] = {
      {"level clear", "/api/game/prog/save", [] { NetworkManager::StageClear(0, 1, 2); },
       "NetworkManager.StageClear: JSON nested more than 32 levels deep"},
      {"sign-in", "/api/game/login", [] { NetworkManager::AndroidLogin(false); },
       "NetworkManager.AndroidLogin: JSON nested more than 32 levels deep"},
      {"user info", "/api/game/userInfo", [] { NetworkManager::Login(); },
       "NetworkManager.Login: JSON nested more than 32 levels deep"},
      {"star load", "/api/game/get/prog/detail", [this] { stars->GetStarData(); },
       "[수신 중 알 수 없는 오류] JSON nested more than 32 levels deep"},
  };
  for (const Case& c : cases) {
    log->Clear();
    Answering(c.path, deepAnswer);
    c.ask();
    Settle();
    EXPECT_EQ(platform.Hits(c.path), 1) << c.name;
    EXPECT_TRUE(LogContains(c.logged)) << c.name;
  }
  EXPECT_FALSE(NetworkManager::isLogin);
  EXPECT_FALSE(stars->HasLoaded());
}

// The document inside a good answer is read too; the game would otherwise
// hold it, merge its own stars in and write it back to the platform.
TEST_F(DeepAnswerTest, AStarDocumentNestedTooDeepIsNeverLoadedOrSentBack) {
  stars->CheckNewRecord(0, 0, 0, 2);
  const std::string document = "{\"grade9\":" + Nested(kDeep) + "}";
  Answering("/api/game/get/prog/detail", Answer(1, json{{"progDetailContent", document}}.dump()));
  Answering("/api/game/prog/detail/save", Answer(1));
  stars->GetStarData();
  Settle();
  EXPECT_TRUE(LogContains("[수신 중 알 수 없는 오류] JSON nested more than 16 levels deep"));
  EXPECT_FALSE(stars->HasLoaded());
  EXPECT_EQ(stars->JsonData(), json::parse(R"({"grade1":{"stage1":[2,0,0,0,0]}})"));
  EXPECT_EQ(platform.Hits("/api/game/prog/detail/save"), 0);
}

// The deepest a platform's stored document may be is still read.
TEST_F(DeepAnswerTest, ADocumentAtTheCapLoads) {
  const std::string document = R"({"grade1":{"stage1":[3,0,0,0,0]},"extra":)" + Nested(StarDocument::kMaxDepth - 1) + "}";
  Answering("/api/game/get/prog/detail", Answer(1, json{{"progDetailContent", document}}.dump()));
  stars->GetStarData();
  Settle();
  EXPECT_TRUE(stars->HasLoaded());
  EXPECT_EQ(stars->StarDatas()[0][0][0], 3);
}

} // namespace
