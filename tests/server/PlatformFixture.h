#pragma once
// A real platform server on 127.0.0.1 (any free port) over a real SQLite
// file in a temporary folder, or over a fresh database of a real PostgreSQL
// server when the test program runs with ZARVO_TEST_STORE=postgresql, with
// a clock the test moves, and a client that posts forms the way the game
// does.
#include "TestDatabase.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"
#include "server/SqlDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>

namespace ZarvoPlatformTest {

// A start time well inside the key lifetime of every test.
inline constexpr std::int64_t kStartTime = 1'800'000'000;

// An answer as the game receives it.
struct Reply {
  int status = 0;
  nlohmann::json body;

  // 0 when the answer is missing or no object, as the game reads it.
  int Code() const { return body.is_object() && body["code"].is_number_integer() ? body["code"].get<int>() : 0; }
};

// Whether a body is an API answer the game can read: an object with an
// integer "code", a text "error" and a "data" key.
inline bool WellFormed(const nlohmann::json& body) {
  return body.is_object() && body.contains("code") && body["code"].is_number_integer() && body.contains("error") &&
         body["error"].is_string() && body.contains("data");
}

inline Reply ReadReply(const httplib::Result& result) {
  Reply reply;
  if (!result) return reply;
  reply.status = result->status;
  reply.body = nlohmann::json::parse(result->body, nullptr, false);
  return reply;
}

class PlatformFixture : public ::testing::Test {
protected:
  void SetUp() override {
    database = std::make_unique<TestDatabase>(folder);
    if (database->Skipped()) GTEST_SKIP() << database->Skipped();
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = DatabasePath();
    options.now = [this] { return clock.load(); };
    server = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    ZarvoPlatform::ServerStart started = server->Start();
    ASSERT_TRUE(started.ok) << started.error;
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
  }

  void TearDown() override {
    server.reset();
    database.reset();
  }

  // The SQLite file's path or the PostgreSQL database's connection string.
  std::string DatabasePath() const { return database->Location(); }
  bool OnPostgres() const { return database->OnPostgres(); }
  // A connection of the test's own, beside the server's.
  std::unique_ptr<ZarvoPlatform::SqlDatabase> Database() const { return ZarvoPlatform::OpenDatabase(DatabasePath()); }
  ZarvoPlatform::PlatformStore& Store() { return server->Store(); }

  Reply Post(const std::string& path, const httplib::Params& form) {
    return ReadReply(client->Post(("/api/" + path).c_str(), form));
  }

  // Signs in and returns the key (empty when refused).
  std::string SignIn(const std::string& loginId, const std::string& password) {
    Reply reply = Post("game/login", {{"gameNo", "18"}, {"loginId", loginId}, {"loginPw", password}});
    return reply.Code() == 1 ? reply.body["data"]["uuid"].get<std::string>() : std::string();
  }

  std::string GuestKey() { return SignIn("guest", "zarvo-guest"); }

  // The "userNo" the user info hands out for a key.
  std::string UserNo(const std::string& key) {
    Reply reply = Post("game/userInfo", {{"gameNo", "18"}, {"uuid", key}});
    return reply.Code() == 1 ? reply.body["data"]["userNo"].get<std::string>() : std::string();
  }

  Reply ReportClear(const std::string& userNo, const std::string& key, int stage, int level) {
    return Post("game/prog/save", {{"userNo", userNo},
                                   {"gameNo", "18"},
                                   {"grade", "0"},
                                   {"stageNum", std::to_string(stage)},
                                   {"level", std::to_string(level)},
                                   {"uuid", key}});
  }

  ZarvoTest::TempFolder folder;
  std::unique_ptr<TestDatabase> database;
  std::atomic<std::int64_t> clock = kStartTime;
  std::unique_ptr<ZarvoPlatform::PlatformServer> server;
  std::unique_ptr<httplib::Client> client;
};

} // namespace ZarvoPlatformTest
