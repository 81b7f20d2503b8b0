// zarvo-run --server against the bundled platform server: the real runner
// as a child process, the password on its standard input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "server/PlatformServer.h"
#include "server/PlatformStore.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace {

using nlohmann::json;

// Each test gets its own folder, database file and platform server running in the test process,
// while the runner it checks is a separate process reaching that server over its base URL. Tests
// can therefore prepare and inspect the store directly and compare it with what the runner prints.
class ZarvoRunServerTest : public ::testing::Test {
protected:
  ZarvoRunServerTest() {
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    server = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    // EXPECT, because the ASSERT macros return from the enclosing function and cannot be used in a
    // constructor.
    EXPECT_TRUE(server->Start().ok);
  }

  struct Run { int exit = -1; std::string out; std::string err; };
  // The shell feeds the password file to the runner's standard input and sends its errors to a
  // second file, leaving standard output for the pipe. The login is single-quoted, so it must hold
  // no quote itself; extra is appended bare and has to begin with a space.
  Run RunnerSignIn(const std::string& login, const std::string& password, const std::string& extra = "") {
    const auto in = folder.Write("password.txt", password + "\n");
    const auto err = folder.Path() / "stderr.txt";
    const std::string command = "'" + std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run' --server " + BaseUrl() +
                                " --sign-in '" + login + "'" + extra + " < '" + in.string() + "' 2> '" + err.string() + "'";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    // The output is drained until fread gives 0, before waiting for the child, which could
    // otherwise block on a full pipe.
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // pclose waits for the command to end, so the error file is complete when it is read below.
    const int status = pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(err);
    run.err.assign(std::istreambuf_iterator<char>(errors), {});
    return run;
  }

  // Virtual so that a derived fixture can send the same runner call to another server.
  virtual std::string BaseUrl() const { return server->BaseUrl(); }

  // Declared before the server and so destroyed after it: the database's folder outlives the
  // server using it.
  ZarvoTest::TempFolder folder;
  std::unique_ptr<ZarvoPlatform::PlatformServer> server;
};

TEST_F(ZarvoRunServerTest, PrintsThePupilAndTheStoredStarsButNoSecret) {
  ASSERT_EQ(server->Store().AddPupil("kim", 2, "pw-123"), ZarvoPlatform::AddPupilResult::Added);
  const auto pupil = server->Store().FindPupil("kim");
  ASSERT_TRUE(pupil);
  server->Store().MergeStarDocument(pupil->userNo, json::parse(R"({"grade1":{"stage4":[3,1,0,0,0]}})"), 0);

  Run run = RunnerSignIn("kim", "pw-123");
  ASSERT_EQ(run.exit, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["user"]["loginId"], "kim");
  // The runner prints userNo as a JSON string, so the store's number is converted before
  // comparing.
  EXPECT_EQ(out["user"]["userNo"], std::to_string(pupil->userNo));
  EXPECT_EQ(out["user"]["isGuest"], false);
  EXPECT_EQ(out["stars"], json::parse(R"({"grade1":{"stage4":[3,1,0,0,0]}})"));
  EXPECT_EQ(run.out.find("pw-123"), std::string::npos);
  EXPECT_EQ(run.err.find("pw-123"), std::string::npos);
}

TEST_F(ZarvoRunServerTest, AWrongPasswordEndsWithTheServersMessageAndNoOutput) {
  ASSERT_EQ(server->Store().AddPupil("kim", 2, "pw-123"), ZarvoPlatform::AddPupilResult::Added);
  Run run = RunnerSignIn("kim", "not-it");
  EXPECT_EQ(run.exit, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("sign-in failed"), std::string::npos) << run.err;
}

// A clear reported the way the level screen reports one: the platform has
// the clear, the merged stars and the attempt, and the runner prints the
// stars it now holds.
TEST_F(ZarvoRunServerTest, AClearIsReportedAsTheGameReportsIt) {
  ASSERT_EQ(server->Store().AddPupil("kim", 2, "pw-123"), ZarvoPlatform::AddPupilResult::Added);
  const auto pupil = server->Store().FindPupil("kim");
  // Level 1-1 with 3 stars has to land in the first slot of grade1's stage1, giving [3,0,0,0,0].
  Run run = RunnerSignIn("kim", "pw-123", " --cleared 1-1 --stars 3 --seconds 42 --blocks 2");
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(json::parse(run.out)["stars"], json::parse(R"({"grade1":{"stage1":[3,0,0,0,0]}})"));
  EXPECT_EQ(server->Store().LevelClearCount(pupil->userNo), 1);
  EXPECT_EQ(server->Store().StarDocument(pupil->userNo), json::parse(R"({"grade1":{"stage1":[3,0,0,0,0]}})"));
  const auto attempts = server->Store().Attempts(pupil->userNo);
  ASSERT_EQ(attempts.size(), 1u);
  // The report time cannot be known beforehand, so it is copied from the attempt itself; the
  // comparison then rests on the other fields, such as the 42 seconds and 2 blocks.
  EXPECT_EQ(attempts[0], (ZarvoPlatform::Attempt{1, 1, true, "", 42, 2, attempts[0].reportedAt}));

  // Unusable arguments end with 2, unlike the 1 of a refused sign-in: here a level 7-1, a clear
  // without stars, and four stars.
  for (const char* bad : {" --cleared 7-1 --stars 3", " --cleared 1-1", " --cleared 1-1 --stars 4"}) {
    EXPECT_EQ(RunnerSignIn("kim", "pw-123", bad).exit, 2) << bad;
  }
}

// A platform that signs the pupil in and then hands back a star document
// nested a hundred thousand levels deep: the runner refuses it, says the
// stars did not arrive, and never writes it out.
class ZarvoRunDeepAnswerTest : public ZarvoRunServerTest {
protected:
  ZarvoRunDeepAnswerTest() {
    using ZarvoTest::TestReply;
    const std::string deep = "{\"grade9\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The deep document travels as a string inside data, so dump() escapes its quotes and the
    // answer itself nests only two objects. The depth appears only once that string is parsed as
    // JSON.
    const std::string stars = json{{"code", 1}, {"error", ""}, {"data", {{"progDetailContent", deep}}}}.dump();
    platform.On("/api/game/login", [](const auto&) { return TestReply{200, R"({"code":1,"data":{"uuid":"key-1"}})"}; });
    platform.On("/api/game/userInfo", [](const auto&) {
      return TestReply{200, R"({"code":1,"data":{"userNo":"7","uuid":"key-1","isGuest":false}})"};
    });
    platform.On("/api/game/over", [](const auto&) { return TestReply{200, R"({"code":1,"data":{}})"}; });
    // Captured by value, since the handler runs after this constructor's local string is gone.
    platform.On("/api/game/get/prog/detail", [stars](const auto&) { return TestReply{200, stars}; });
  }
  std::string BaseUrl() const override { return platform.BaseUrl(); }

  ZarvoTest::TestHttpServer platform;
};

TEST_F(ZarvoRunDeepAnswerTest, ADocumentNestedTooDeepIsRefusedAndNothingIsPrinted) {
  Run run = RunnerSignIn("kim", "pw-123", " --timeout 1");
  EXPECT_EQ(run.exit, 1) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("JSON nested more than 16 levels deep"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the user info or the stars did not arrive"), std::string::npos) << run.err;
  // The star request must have been made, which shows the run got past sign-in; more than one
  // request is allowed.
  EXPECT_GE(platform.Hits("/api/game/get/prog/detail"), 1);
}

} // namespace
