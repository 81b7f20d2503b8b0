// The six API requests against a real server on loopback: what the game
// reads from each answer, and who may report for whom.
#include "PlatformFixture.h"

namespace ZarvoPlatformTest {
namespace {

using Json = nlohmann::json;

// Two pupils with different grades and passwords, so that a test can try one pupil's password or
// key on the other. A failed ASSERT in SetUp keeps the test body from running, so the tests below
// can take both accounts for granted.
class PlatformApiTest : public PlatformFixture {
protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so without this call the base fixture's own
    // setup would be skipped.
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    ASSERT_EQ(Store().AddPupil("joon", 4, "correct horse"), ZarvoPlatform::AddPupilResult::Added);
  }
};

TEST_F(PlatformApiTest, GuestSignsInAndIsToldItIsAGuest) {
  std::string key = GuestKey();
  // The size check is needed beside the next one: an empty key has no character outside the hex
  // digits either and would pass that check alone.
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);

  Reply info = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", key}});
  ASSERT_EQ(info.Code(), 1) << info.body.dump();
  EXPECT_EQ(info.body["data"]["uuid"], key);
  EXPECT_EQ(info.body["data"]["isGuest"], true);
  EXPECT_TRUE(info.body["data"]["userNo"].is_string());
  // The last-clear fields sit beside "data", not inside it, and are zeros for an account that has
  // cleared nothing.
  EXPECT_EQ(info.body["lastGrade"], 0);
  EXPECT_EQ(info.body["lastStage"], 0);
  EXPECT_EQ(info.body["lastLevel"], 0);
  // No shutdown window is set, so the game must see no times at all.
  EXPECT_FALSE(info.body.contains("startTime"));
  EXPECT_FALSE(info.body.contains("endTime"));
}

TEST_F(PlatformApiTest, EachSignInGetsItsOwnKeyForTheSamePupil) {
  std::string first = SignIn("mina", "hunter2");
  std::string second = SignIn("mina", "hunter2");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  // The keys differ but lead to the same pupil number; the line below checks that the number does
  // tell two pupils apart.
  EXPECT_EQ(UserNo(first), UserNo(second));
  EXPECT_NE(UserNo(first), UserNo(SignIn("joon", "correct horse")));
  Reply info = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", first}});
  EXPECT_EQ(info.body["data"]["isGuest"], false);
  // The name the game shows before it uses a key a link handed over.
  EXPECT_EQ(info.body["data"]["loginId"], "mina");
}

// Refused credentials answer -1, while a wrong game number answers -2 even with a correct id and
// password. Whatever the reason, the reply keeps its shape: an error text that is not empty and a
// null "data".
TEST_F(PlatformApiTest, SignInRefusals) {
  struct Case {
    const char* what;
    httplib::Params form;
    int code;
  };
  const Case cases[] = {
      {"wrong password", {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter3"}}, -1},
      {"unknown id", {{"gameNo", "18"}, {"loginId", "nobody"}, {"loginPw", "hunter2"}}, -1},
      {"another pupil's password", {{"gameNo", "18"}, {"loginId", "joon"}, {"loginPw", "hunter2"}}, -1},
      {"empty password", {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", ""}}, -1},
      {"id differs in case", {{"gameNo", "18"}, {"loginId", "MINA"}, {"loginPw", "hunter2"}}, -1},
      {"another game", {{"gameNo", "17"}, {"loginId", "mina"}, {"loginPw", "hunter2"}}, -2},
  };
  for (const Case& c : cases) {
    Reply reply = Post("game/login", c.form);
    EXPECT_EQ(reply.Code(), c.code) << c.what;
    EXPECT_TRUE(WellFormed(reply.body)) << c.what;
    EXPECT_FALSE(reply.body["error"].get<std::string>().empty()) << c.what;
    EXPECT_TRUE(reply.body["data"].is_null()) << c.what;
  }
  // Row 0 is the wrong password, so a row added in front of it would change which message is
  // compared here.
  EXPECT_EQ(Post("game/login", cases[0].form).body["error"], "아이디 또는 비밀번호가 올바르지 않습니다.");
}

// A password in the URL ends up in proxy and server logs; and what the query
// says must not override the body the game sent.
TEST_F(PlatformApiTest, OnlyTheBodyCarriesTheForm) {
  struct Case {
    const char* what;
    std::string target;
    httplib::Params body;
    int code;
  };
  // In the last row the query names joon while the body carries mina's id and password. If the
  // query won, joon with "hunter2" would be refused with -1, so the expected 1 shows that the body
  // decided.
  const Case cases[] = {
      {"all in the query", "/api/game/login?gameNo=18&loginId=mina&loginPw=hunter2", {}, -1},
      {"password in the query", "/api/game/login?loginPw=hunter2", {{"gameNo", "18"}, {"loginId", "mina"}}, -1},
      {"query overriding the id", "/api/game/login?loginId=joon",
       {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter2"}}, 1},
  };
  for (const Case& c : cases) {
    // Sent through the client itself because the target has a query string; the path therefore
    // needs its "/api/" prefix, which the Post helper is not given elsewhere.
    Reply reply = ReadReply(client->Post(c.target.c_str(), c.body));
    EXPECT_EQ(reply.Code(), c.code) << c.what << ": " << reply.body.dump();
    EXPECT_TRUE(WellFormed(reply.body)) << c.what;
  }
  // The key of the last case is mina's, whatever the query named.
  httplib::Params mina{{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter2"}};
  // Here the query holds a complete, correct login for joon (%20 is the space in the password).
  // Either account would answer 1, so the test has to compare pupil numbers to see who was signed
  // in.
  Reply signedIn = ReadReply(client->Post("/api/game/login?loginId=joon&loginPw=correct%20horse", mina));
  ASSERT_EQ(signedIn.Code(), 1);
  Reply info = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", signedIn.body["data"]["uuid"]}});
  EXPECT_EQ(info.body["data"]["userNo"], UserNo(SignIn("mina", "hunter2")));
}

TEST_F(PlatformApiTest, UserInfoCarriesTheShutdownWindowAndTheLastClear) {
  Store().SetShutdown(ZarvoPlatform::ShutdownWindow{"22:00", "06:00"});
  std::string key = SignIn("mina", "hunter2");
  std::string userNo = UserNo(key);
  // Stage 2 level 5 is reported first, then stage 3 level 2. The answer below must be 3 and 2: the
  // last clear is the latest one, not the one with the highest level.
  ASSERT_EQ(ReportClear(userNo, key, 2, 5).Code(), 1);
  ASSERT_EQ(ReportClear(userNo, key, 3, 2).Code(), 1);

  Reply info = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", key}});
  EXPECT_EQ(info.body["startTime"], "22:00");
  EXPECT_EQ(info.body["endTime"], "06:00");
  EXPECT_EQ(info.body["lastGrade"], 0);
  EXPECT_EQ(info.body["lastStage"], 3);
  EXPECT_EQ(info.body["lastLevel"], 2);
}

TEST_F(PlatformApiTest, ReportsNeedALiveKeyOfTheNamedPupil) {
  std::string mina = SignIn("mina", "hunter2");
  std::string joon = SignIn("joon", "correct horse");
  std::string minaNo = UserNo(mina);
  std::string joonNo = UserNo(joon);
  // The pupil number and the key are separate arguments so that a call can pair one pupil's number
  // with another's key.
  auto playTime = [&](const std::string& userNo, const std::string& key) {
    return Post("game/over", {{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key}});
  };
  // The form leaves "uuid" out altogether, which is a different case from sending a key the server
  // does not know.
  auto clearWithoutKey = [&](const std::string& userNo) {
    return Post("game/prog/save",
                {{"userNo", userNo}, {"gameNo", "18"}, {"grade", "0"}, {"stageNum", "1"}, {"level", "1"}});
  };

  EXPECT_EQ(ReportClear(minaNo, mina, 1, 1).Code(), 1);
  EXPECT_EQ(playTime(minaNo, mina).Code(), 1);
  // Joon's key cannot report for Mina, and no key reports for anybody.
  EXPECT_EQ(ReportClear(minaNo, joon, 1, 2).Code(), -1);
  EXPECT_EQ(playTime(minaNo, joon).Code(), -1);
  EXPECT_EQ(clearWithoutKey(minaNo).Code(), -1);
  EXPECT_EQ(ReportClear(minaNo, "00000000000000000000000000000000", 1, 3).Code(), -1);
  EXPECT_EQ(ReportClear(joonNo, joon, 4, 4).Code(), 1);

  auto minaRow = Store().FindPupil("mina");
  // Mina's refused clears named levels 2, 1 and 3. A count of 1 and a last level of 1 show that a
  // refusal stores nothing, beyond merely answering -1.
  EXPECT_EQ(Store().LevelClearCount(minaRow->userNo), 1);
  EXPECT_EQ(Store().PlayTimeCount(minaRow->userNo), 1);
  EXPECT_EQ(Store().LastLevelClear(minaRow->userNo).level, 1);
}

TEST_F(PlatformApiTest, AKeyExpiresTwelveHoursAfterSignIn) {
  std::string key = SignIn("mina", "hunter2");
  std::string userNo = UserNo(key);
  // 12 * 60 * 60 - 1 is 43199 seconds, the last second in which the key works; one more makes
  // 43200 and it is refused. The report accepted at 43199 does not prolong the key, so its life
  // counts from the sign-in and not from its last use.
  clock += 12 * 60 * 60 - 1;
  EXPECT_EQ(ReportClear(userNo, key, 1, 1).Code(), 1);
  clock += 1;
  Reply late = ReportClear(userNo, key, 1, 2);
  EXPECT_EQ(late.Code(), -1);
  EXPECT_EQ(late.body["error"], "로그인 정보가 없거나 만료되었습니다. 다시 로그인해 주세요.");
  // Reading is refused as well as reporting once the key has run out.
  EXPECT_EQ(Post("game/userInfo", {{"gameNo", "18"}, {"uuid", key}}).Code(), -1);
  EXPECT_EQ(Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}).Code(), -1);
  // Signing in again gives a fresh key that works.
  EXPECT_EQ(ReportClear(userNo, SignIn("mina", "hunter2"), 1, 2).Code(), 1);
}

TEST_F(PlatformApiTest, KeysSurviveARestartOfTheServer) {
  std::string key = SignIn("mina", "hunter2");
  std::string userNo = UserNo(key);
  ASSERT_EQ(Post("game/prog/detail/save",
                 {{"gameId", "18"}, {"starData", R"({"grade1":{"stage1":[3,0,0,0,0]}})"}, {"uuid", key}})
                .Code(),
            1);
  server->Stop();
  ASSERT_TRUE(server->Start().ok);
  // The port is asked for again after the start, so the client reaches the server even if it now
  // listens on another one.
  client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());

  // The key was handed out and the stars were saved before the stop, so both answers depend on
  // what was kept across it.
  EXPECT_EQ(UserNo(key), userNo);
  Reply stars = Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}});
  EXPECT_EQ(stars.body["data"]["progDetailContent"], R"({"grade1":{"stage1":[3,0,0,0,0]}})");
}

TEST_F(PlatformApiTest, ASecondServerCannotShareTheRunningServersPort) {
  // Two servers on one port would split a class's requests between two
  // databases; the second must fail to start instead.
  ZarvoPlatform::PlatformOptions options;
  options.port = server->Port();
  // A database file of its own leaves the port as the only thing the two servers contend for.
  options.databasePath = (folder.Path() / "second.sqlite3").string();
  ZarvoPlatform::PlatformServer second(options);
  ZarvoPlatform::ServerStart started = second.Start();
  EXPECT_FALSE(started.ok);
  EXPECT_NE(started.error.find("cannot listen"), std::string::npos) << started.error;
  // The failed start must not disturb the first server, which still signs pupils in.
  EXPECT_FALSE(SignIn("mina", "hunter2").empty());
}

TEST_F(PlatformApiTest, PlainHttpStaysOnLoopbackUnlessAllowed) {
  struct Case {
    const char* host;
    bool insecureLan;
    bool starts;
  };
  const Case cases[] = {
      {"0.0.0.0", false, false}, {"0.0.0.0", true, true}, {"127.0.0.2", false, true}, {"::1", false, true}};
  for (const Case& c : cases) {
    ZarvoPlatform::PlatformOptions options;
    options.listenHost = c.host;
    // Port 0 lets the system pick a free port, so the result turns on the host and the flag and
    // not on a port in use.
    options.port = 0;
    options.insecureLan = c.insecureLan;
    options.databasePath = (folder.Path() / "other.sqlite3").string();
    ZarvoPlatform::PlatformServer other(options);
    ZarvoPlatform::ServerStart started = other.Start();
    EXPECT_EQ(started.ok, c.starts) << c.host << ": " << started.error;
  }
}

} // namespace
} // namespace ZarvoPlatformTest
