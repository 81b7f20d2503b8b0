// Several servers over one database, as a district runs them behind a load
// balancer: any server answers any request, and writers of one pupil take
// turns. Over PostgreSQL also the database going away and coming back, and
// the ways it refuses a start.
#include "PlatformFixture.h"
#include "server/PlatformCli.h"
#include "server/StarDocument.h"

#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace ZarvoPlatformTest {
namespace {

class DistrictStoreTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    if (IsSkipped()) return;
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = DatabasePath();
    options.now = [this] { return clock.load(); };
    options.log = [this](std::string_view line) {
      std::lock_guard hold(logLock);
      log += std::string(line) + "\n";
    };
    second = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    ZarvoPlatform::ServerStart started = second->Start();
    ASSERT_TRUE(started.ok) << started.error;
    secondClient = std::make_unique<httplib::Client>("127.0.0.1", second->Port());
  }
  void TearDown() override {
    second.reset();
    PlatformFixture::TearDown();
  }

  Reply PostSecond(const std::string& path, const httplib::Params& form) {
    return ReadReply(secondClient->Post(("/api/" + path).c_str(), form));
  }
  std::string Log() {
    std::lock_guard hold(logLock);
    return log;
  }

  std::unique_ptr<ZarvoPlatform::PlatformServer> second;
  std::unique_ptr<httplib::Client> secondClient;
  std::mutex logLock;
  std::string log;
};

// Every star of every level, each saved alone by one of many games spread
// over both servers at once: by-max merging keeps them all only when no
// merge reads a document another is about to replace.
TEST_F(DistrictStoreTest, TwoServersSavingOnePupilAtOnceLoseNoStar) {
  std::int64_t userNo = Store().FindPupil("mina")->userNo;
  constexpr int kStages = 4, kLevels = 5;
  std::vector<std::thread> games;
  for (int stage = 1; stage <= kStages; ++stage) {
    for (int level = 0; level < kLevels; ++level) {
      games.emplace_back([&, stage, level] {
        nlohmann::json stars = nlohmann::json::array({0, 0, 0, 0, 0});
        stars[static_cast<std::size_t>(level)] = 3;
        nlohmann::json upload = {{"grade1", {{"stage" + std::to_string(stage), stars}}}};
        ZarvoPlatform::PlatformStore& store = (stage + level) % 2 ? Store() : second->Store();
        EXPECT_TRUE(store.MergeStarDocument(userNo, upload, kStartTime).has_value());
      });
    }
  }
  for (std::thread& game : games) game.join();
  nlohmann::json stored = second->Store().StarDocument(userNo);
  for (int stage = 1; stage <= kStages; ++stage)
    EXPECT_EQ(stored["grade1"]["stage" + std::to_string(stage)], nlohmann::json({3, 3, 3, 3, 3})) << stored.dump();
}

TEST_F(DistrictStoreTest, AKeyFromOneServerIsHeardByTheOther) {
  std::string key = SignIn("mina", "hunter2");
  ASSERT_FALSE(key.empty());
  Reply info = PostSecond("game/userInfo", {{"gameNo", "18"}, {"uuid", key}});
  EXPECT_EQ(info.Code(), 1) << info.body.dump();
  ASSERT_TRUE(Store().RevokeKeys("mina").has_value());
  EXPECT_NE(PostSecond("game/userInfo", {{"gameNo", "18"}, {"uuid", key}}).Code(), 1);
}

// One link opened twice at the same moment, the two games reaching
// different servers: one signs in, the other is told the code is used.
TEST_F(DistrictStoreTest, ALinkCodeRedeemedOnBothServersAtOnceSignsInOnce) {
  std::int64_t userNo = Store().FindPupil("mina")->userNo;
  for (int round = 0; round < 20; ++round) {
    std::string code = Store().IssueLinkCode(userNo, kStartTime, kStartTime + 60);
    std::atomic<int> keys = 0;
    std::thread first([&] { keys += Store().RedeemLinkCode(code, kStartTime, kStartTime + 600).has_value(); });
    std::thread other([&] { keys += second->Store().RedeemLinkCode(code, kStartTime, kStartTime + 600).has_value(); });
    first.join();
    other.join();
    EXPECT_EQ(keys, 1) << "round " << round;
  }
}

// Guesses spread over the servers wait as guesses sent to one do.
TEST_F(DistrictStoreTest, WrongPasswordsCountOnEveryServer) {
  auto tryPassword = [&](bool onSecond, const std::string& password) {
    httplib::Params form = {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", password}};
    return onSecond ? PostSecond("game/login", form) : Post("game/login", form);
  };
  for (int i = 0; i < 4; ++i) ASSERT_NE(tryPassword(i % 2 == 1, "wrong-guess").Code(), 1);
  Reply held = tryPassword(true, "hunter2");
  EXPECT_NE(held.Code(), 1) << "the fifth try comes too soon, whichever server hears it";
  clock += 60;
  EXPECT_EQ(tryPassword(false, "hunter2").Code(), 1);
}

// What one server stored is there when the other answers after the
// database dropped every connection, as a restart of it does.
TEST_F(DistrictStoreTest, ServersAnswer503WhileTheDatabaseIsGoneAndRecover) {
  if (!OnPostgres()) GTEST_SKIP() << "a SQLite file does not go away";
  std::string key = SignIn("mina", "hunter2");
  ASSERT_FALSE(key.empty());
  auto save = [&](const std::string& document) {
    return PostSecond("game/prog/detail/save", {{"gameId", "18"}, {"starData", document}, {"uuid", key}});
  };
  ASSERT_EQ(save(R"({"grade1":{"stage1":[3,0,0,0,0]}})").Code(), 1);

  auto admin = ZarvoPlatform::OpenDatabase(database->Server());
  admin->Prepare("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid()")
      .Bind(1, database->Name())
      .Run();
  Reply refused = save(R"({"grade1":{"stage1":[0,3,0,0,0]}})");
  EXPECT_EQ(refused.status, 503) << refused.body.dump();
  EXPECT_TRUE(WellFormed(refused.body));
  EXPECT_NE(Log().find("answered 503, the database is unavailable"), std::string::npos) << Log();

  // Each of a server's connections finds the loss once; the game tries again.
  auto retried = [](const std::function<Reply()>& request) {
    Reply reply;
    for (int tries = 0; tries < 4 && reply.Code() != 1; ++tries) reply = request();
    return reply;
  };
  Reply saved = retried([&] { return save(R"({"grade1":{"stage1":[0,3,0,0,0]}})"); });
  EXPECT_EQ(saved.Code(), 1) << saved.body.dump();
  Reply loaded = retried([&] { return Post("game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}); });
  EXPECT_EQ(loaded.body["data"]["progDetailContent"], R"({"grade1":{"stage1":[3,3,0,0,0]}})");
}

// A server that cannot reach its database does not start, and says why;
// the password in the connection string is never part of it.
TEST(DistrictStoreStart, AnUnreachableOrRefusingDatabaseStopsTheStartPlainly) {
  ZarvoTest::TempFolder folder;
  TestDatabase database(folder);
  struct Case {
    const char* name;
    std::string location;
    const char* said;
  };
  std::vector<Case> cases = {
      {"no server", "postgresql://zarvo:secret-in-url@127.0.0.1:1/district", "cannot connect to PostgreSQL"},
      {"no socket", "postgresql:///district?host=" + folder.Path().string() + "&password=secret-in-url",
       "cannot connect to PostgreSQL"},
  };
  if (database.OnPostgres()) {
    std::string wrong = database.Location();
    std::size_t at = wrong.find("password=");
    ASSERT_NE(at, std::string::npos);
    wrong = wrong.substr(0, at) + "password=secret-in-url";
    cases.push_back({"wrong password", wrong, "refused the password"});
  }
  for (const Case& row : cases) {
    std::string logged;
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = row.location;
    options.log = [&](std::string_view line) { logged += std::string(line) + "\n"; };
    ZarvoPlatform::PlatformServer server(options);
    ZarvoPlatform::ServerStart started = server.Start();
    EXPECT_FALSE(started.ok) << row.name;
    EXPECT_NE(started.error.find(row.said), std::string::npos) << row.name << ": " << started.error;
    EXPECT_EQ(started.error.find("secret-in-url"), std::string::npos) << row.name << ": " << started.error;
    EXPECT_EQ(logged.find("secret-in-url"), std::string::npos) << row.name << ": " << logged;
  }
}

TEST(DistrictStoreStart, ServeWithAnUnreachableDatabaseExitsWithTheReason) {
  std::istringstream in;
  std::ostringstream out, err;
  int status = ZarvoPlatform::RunPlatformCommand(
      {"serve", "--listen", "127.0.0.1:0", "--db", "postgresql://zarvo:secret-in-url@127.0.0.1:1/district"},
      {in, out, err, false}, [] {});
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("cannot connect to PostgreSQL at postgresql://zarvo@127.0.0.1:1/district"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(err.str().find("secret-in-url"), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("listening"), std::string::npos) << out.str();
}

} // namespace
} // namespace ZarvoPlatformTest
