/*
 * Checks how long a failed request waits before its next try and how many tries it gets. The first
 * test asks the delay rule directly; the others run GameConnect or TempGameConnect against servers
 * that refuse, answer with errors, recover or fall silent. The tries are counted through the log
 * and the server's hits, and the waits through the game's unscaled clock while frames are stepped.
 */
#include "net/RetryRule.h"

#include <gtest/gtest.h>

#include "net/NetFixture.h"

namespace {

using ZarvoTest::Misbehaviour;

// The wait starts at 0.5 seconds and doubles with each further failure: the sixth gives 0.5 * 32 =
// 16. The seventh would give 32 and is cut to 30, and 60 failures show that the cap holds far
// beyond that.
TEST(RetryRule, WaitsDoubleFromHalfASecondUpToHalfAMinute) {
  struct Case { int failed; float seconds; };
  const Case cases[] = {{1, 0.5f}, {2, 1.0f}, {3, 2.0f}, {4, 4.0f}, {5, 8.0f}, {6, 16.0f}, {7, 30.0f}, {60, 30.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(NetRetry::DelaySeconds(c.failed), c.seconds) << c.failed;
}

class GameConnectTest : public ZarvoTest::NetFixture {
protected:
  // Runs one request to completion; returns what reached the callbacks.
  struct Outcome { std::vector<std::string> bodies; std::vector<std::string> errors; long frames = -1; };
  Outcome Connect(const std::string& path) {
    auto outcome = std::make_shared<Outcome>();
    NetworkManager::Run(NetworkManager::GameConnect(
        path, Corvel::HttpForm{{"gameNo", "18"}}, [outcome](const std::string& b) { outcome->bodies.push_back(b); },
        [outcome](const std::string& e) { outcome->errors.push_back(e); }));
    outcome->frames = ZarvoTest::StepUntil(*world, [&] { return !outcome->bodies.empty() || !outcome->errors.empty(); });
    return *outcome;
  }
};

// 61 tries have 60 waits between them: 0.5 + 1 + 2 + 4 + 8 + 16 = 31.5 seconds, then 54 times 30,
// which makes 1651.5 seconds of game time.
TEST_F(GameConnectTest, AnUnreachableServerGetsExactly61TriesThenTheErrorAction) {
  Configure(ZarvoTest::RefusingUrl());
  Outcome outcome = Connect("game/userInfo");
  ASSERT_GE(outcome.frames, 0);
  EXPECT_TRUE(outcome.bodies.empty());
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0], "") << "no answer came, so there is no status";
  EXPECT_TRUE(LogContains("try 61 of 61 failed"));
  EXPECT_FALSE(LogContains("try 62"));
  // The tries span 6 doubling waits and 54 of half a minute: 28 minutes.
  EXPECT_GE(Corvel::Time::unscaledTime(), 31.5 + 54 * 30.0);
  Step(600);
  EXPECT_EQ(outcome.errors.size(), 1u);
}

TEST_F(GameConnectTest, AServerAnswering500Gets61TriesEvenWhileTheGameIsPaused) {
  platform.Misbehave(Misbehaviour::Http500);
  // At time scale 0 scaled time stands still, so waits measured in it would never end and the 61
  // tries would not complete.
  Corvel::Time::SetTimeScale(0);
  Outcome outcome = Connect("game/over");
  ASSERT_GE(outcome.frames, 0);
  EXPECT_EQ(platform.Hits("/api/game/over"), 61);
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0], "500") << "the status of the last error body";
}

TEST_F(GameConnectTest, AServerDownForAMomentLosesNothing) {
  auto hits = std::make_shared<std::atomic<int>>(0);
  platform.On("/api/game/prog/save", [hits](const ZarvoTest::RecordedRequest&) {
    // Requests one to three get 503 and the fourth gets 200, hence four hits and no call of the
    // error action.
    return ++*hits <= 3 ? ZarvoTest::TestReply{503, "{\"status\":503}"} : ZarvoTest::TestReply{200, ZarvoTest::Answer(1)};
  });
  Outcome outcome = Connect("game/prog/save");
  ASSERT_EQ(outcome.bodies.size(), 1u);
  EXPECT_TRUE(outcome.errors.empty());
  EXPECT_EQ(platform.Hits("/api/game/prog/save"), 4);
  // Waits of 0.5, 1 and 2 seconds between the four tries.
  EXPECT_GE(Corvel::Time::unscaledTime(), 3.5);
  EXPECT_LT(Corvel::Time::unscaledTime(), 4.0);
}

TEST_F(GameConnectTest, AStalledAndAKilledServerCountAsFailedTries) {
  ZarvoTest::SilentServer silent;
  Configure(silent.BaseUrl());
  auto errors = std::make_shared<int>(0);
  NetworkManager::Run(NetworkManager::GameConnect("game/over", std::nullopt, nullptr, [errors](const std::string&) { ++*errors; }));
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return silent.Connections() == 1; }), 0);
  Step(60);
  EXPECT_EQ(*errors, 0) << "a request without an answer is still in flight";
  // Until here the first try hangs on an open connection. Killing the server turns it into a
  // failed try, and the later ones fail too until the error action runs.
  silent.Kill();
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return LogContains("try 1 of 61 failed"); }), 0);
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return *errors == 1; }), 0);
  EXPECT_TRUE(LogContains("try 61 of 61 failed"));
}

TEST_F(GameConnectTest, TempGameConnectTriesTheTestServerOnceThenThePlatform) {
  // The second address is the test server, which refuses connections, so the body can only come
  // from the platform.
  NetworkManager::Configure({platform.BaseUrl(), ZarvoTest::RefusingUrl() + "/api/", "guest", "pw", ""});
  platform.On("/api/game/over", [](const ZarvoTest::RecordedRequest&) { return ZarvoTest::TestReply{200, "{\"code\":1}"}; });
  std::string body;
  NetworkManager::TempGameConnect("game/over", std::nullopt, [&](const std::string& b) { body = b; }, nullptr);
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return !body.empty(); }), 0);
  EXPECT_EQ(body, "{\"code\":1}");
  EXPECT_EQ(platform.Hits("/api/game/over"), 1);
}

} // namespace
