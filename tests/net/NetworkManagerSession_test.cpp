#include <gtest/gtest.h>

#include "net/NetFixture.h"
#include "net/ShutdownWindow.h"
#include "net/StarDataManager.h"

namespace {

using Halvorn::Zarvo::ZvNetDataCenter;
using ZarvoTest::Answer;
using ZarvoTest::RecordedRequest;
using ZarvoTest::TestReply;

constexpr const char* kShutdownMessage = "종료시간이 되어 게임이 종료됩니다.";

// The date is fixed so that cases differ by time of day alone; a test that needs the next day
// writes it out in full.
LocalDateTime At(int hour, int minute, int second = 0) { return {2026, 12, 24, hour, minute, second}; }

class SessionTest : public ZarvoTest::NetFixture {
protected:
  // The base constructor has already reset the session and configured the platform's address, so
  // the key and clock set here survive into the test.
  SessionTest() {
    userInfo = Add<ZarvoTest::UserInfoListener>("ZvWindow_Lobby");
    popup = Add<ZarvoTest::RecordingPopup>("PopupManager");
    Add<StarDataManager>("StarDataManager");
    NetworkManager::uuid = "key-0001";
    // Reads `now` through `this` at each call, so assigning `now` in a test moves the clock
    // without setting it again.
    NetworkManager::clock = [this] { return now; };
    platform.On("/api/game/over", [](const RecordedRequest&) { return TestReply{200, Answer(1)}; });
    platform.On("/api/game/prog/save", [](const RecordedRequest&) { return TestReply{200, Answer(1)}; });
    platform.On("/api/game/get/prog/detail", [](const RecordedRequest&) {
      // The star document travels as a string holding JSON, not as a nested object, hence the
      // quoted braces.
      return TestReply{200, Answer(1, R"({"progDetailContent":"{}"})")};
    });
  }
  // Signs in with a user-info answer made of `data` and top-level `extra`.
  void SignIn(const std::string& data, const std::string& extra = "") {
    // `extra` lands after the data object and before the closing brace, so it must begin with a
    // comma: data {"userNo":7} and extra ,"lastStage":3 give
    // {"code":1,"error":"","data":{"userNo":7},"lastStage":3}.
    const std::string body = Answer(1, data, extra);
    platform.On("/api/game/userInfo", [body](const RecordedRequest&) { return TestReply{200, body}; });
    NetworkManager::Login();
    // Login only starts the request. Waiting here also covers the play-time report and star load
    // that its answer sets off, so callers can count hits straight away.
    Settle();
  }

  LocalDateTime now = At(10, 0);
  ZarvoTest::UserInfoListener* userInfo = nullptr;
  ZarvoTest::RecordingPopup* popup = nullptr;
};

TEST_F(SessionTest, UserInfoSignsInStartsPlayTimeAndLeadsToTheLastStage) {
  SignIn(R"({"userNo":"1207","uuid":"key-0002","isGuest":false})", R"(,"lastGrade":1,"lastStage":3,"lastLevel":2)");
  const auto info = platform.Requests("/api/game/userInfo");
  ASSERT_EQ(info.size(), 1u);
  // The request carries the old key; key-0002 from the answer replaces it before the follow-up
  // requests go out.
  const Corvel::HttpForm sent{{"gameNo", "18"}, {"uuid", "key-0001"}};
  EXPECT_EQ(info[0].form, sent);
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_EQ(NetworkManager::userNo, "1207");
  EXPECT_EQ(NetworkManager::uuid, "key-0002");
  EXPECT_FALSE(NetworkManager::isGuestLogin);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 3);
  EXPECT_EQ(userInfo->arrivals, (std::vector<std::string>{"last stage 3"}));
  // The first play-time report goes out at once, with the new key.
  const auto reports = platform.Requests("/api/game/over");
  ASSERT_EQ(reports.size(), 1u);
  const Corvel::HttpForm report{{"userNo", "1207"}, {"gameNo", "18"}, {"uuid", "key-0002"}};
  EXPECT_EQ(reports[0].form, report);
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 1);
  // The user-info answer contains the new key, so writing its raw body to the log would fail here.
  EXPECT_FALSE(LogContains("key-0002"));
}

TEST_F(SessionTest, NoLastStageLeavesStageZeroAndAGuestGetsNoStars) {
  SignIn(R"({"userNo":7,"uuid":"key-0001","isGuest":true})", R"(,"lastGrade":0,"lastStage":0)");
  EXPECT_EQ(NetworkManager::userNo, "7") << "a numeric userNo reads as its decimal text";
  EXPECT_TRUE(NetworkManager::isGuestLogin);
  EXPECT_EQ(ZvNetDataCenter::Stage(), 0);
  // A lastStage of 0 reaches the listener as an empty optional, not as stage 0.
  EXPECT_EQ(userInfo->arrivals, (std::vector<std::string>{"no last stage"}));
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 0);
}

TEST_F(SessionTest, ATimeWithSecondsStopsTheHandlingAfterSignIn) {
  // The end time's extra ":00" breaks the pattern. The sign-in itself stands, but the listener's
  // call and the star load come after the times are read, so neither happens.
  SignIn(R"({"userNo":"1207","uuid":"key-0001","isGuest":false})",
         R"(,"startTime":"08:00","endTime":"09:00:00","lastStage":3)");
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_TRUE(userInfo->arrivals.empty());
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 0);
  EXPECT_TRUE(LogContains("does not match \"yyyy-MM-dd HH:mm\""));
}

TEST_F(SessionTest, ARefusedUserInfoShowsThePopupThatQuits) {
  platform.On("/api/game/userInfo", [](const RecordedRequest&) {
    return TestReply{200, R"({"code":-1,"error":"만료된 로그인입니다."})"};
  });
  NetworkManager::Login();
  Settle();
  EXPECT_FALSE(NetworkManager::isLogin);
  ASSERT_EQ(popup->shown, (std::vector<std::string>{"만료된 로그인입니다."}));
  // The recording popup only stores the confirm action; calling it plays the pupil's press.
  popup->confirm();
  EXPECT_TRUE(world->IsQuitting());
}

TEST_F(SessionTest, AnswersOfTheWrongShapeNeverCrash) {
  // In turn: data of the wrong type, null data with a text lastStage, an array instead of an
  // object, JSON cut short, and an empty body.
  const char* bodies[] = {R"({"code":1,"data":"text"})", R"({"code":1,"data":null,"lastStage":"3"})", "[1,2,3]",
                          "{\"code\":1", ""};
  for (const char* body : bodies) {
    NetworkManager::ResetSession();
    NetworkManager::clock = [this] { return now; };
    platform.On("/api/game/userInfo", [body](const RecordedRequest&) { return TestReply{200, body}; });
    NetworkManager::Login();
    Settle();
  }
  EXPECT_EQ(popup->shown.size(), 0u);
}

TEST_F(SessionTest, PlayTimeIsReportedEveryMinuteOfGameTimeAndNotBeforeSignIn) {
  NetworkManager::QuitGame();
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/over"), 0) << "no userNo yet";
  SignIn(R"({"userNo":"1207","uuid":"key-0001","isGuest":true})");
  EXPECT_EQ(platform.Hits("/api/game/over"), 1);
  // At 60 frames a second this is 59 seconds, leaving a second's margin for the frames Settle
  // steps itself. The 60 frames further down carry the total past the minute.
  Step(59 * 60);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/over"), 1);
  Step(60);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/over"), 2);
  Corvel::Time::SetTimeScale(0);
  Step(120 * 60);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/over"), 2) << "a paused game plays no time";
}

TEST_F(SessionTest, ALevelClearNamesThePupilByNumberAndKey) {
  NetworkManager::userNo = "1207";
  platform.On("/api/game/prog/save", [](const RecordedRequest&) { return TestReply{200, R"({"code":1,"data":{}})"}; });
  NetworkManager::StageClear(0, 2, 5);
  Settle();
  const auto clears = platform.Requests("/api/game/prog/save");
  ASSERT_EQ(clears.size(), 1u);
  const Corvel::HttpForm expected{{"userNo", "1207"}, {"gameNo", "18"}, {"grade", "0"},
                                  {"stageNum", "2"},  {"level", "5"},   {"uuid", "key-0001"}};
  EXPECT_EQ(clears[0].form, expected);
  EXPECT_TRUE(LogContains("[StageClear] {\"code\":1,\"data\":{}}"));
}

// A school's own platform may have no attempt route: the first 404 ends the
// reports, with one request sent and nothing else disturbed.
TEST_F(SessionTest, APlatformWithoutTheAttemptRouteIsAskedOnce) {
  NetworkManager::userNo = "1207";
  platform.On("/api/game/attempt", [](const RecordedRequest&) { return TestReply{404, R"({"code":-1})"}; });
  NetworkManager::ReportAttempt({3, 2, false, "cant", 61, 9});
  // The 404 must have arrived before the next attempt is reported; otherwise the second request
  // could leave before the reports are switched off.
  Settle();
  NetworkManager::ReportAttempt({3, 2, true, "", 70, 9});
  NetworkManager::StageClear(0, 3, 2);
  Settle();
  const auto attempts = platform.Requests("/api/game/attempt");
  ASSERT_EQ(attempts.size(), 1u);
  const Corvel::HttpForm expected{{"userNo", "1207"}, {"gameNo", "18"},  {"uuid", "key-0001"},
                                  {"stageNum", "3"},  {"level", "2"},    {"result", "fail"},
                                  {"reason", "cant"}, {"seconds", "61"}, {"blocks", "9"}};
  EXPECT_EQ(attempts[0].form, expected);
  EXPECT_EQ(platform.Requests("/api/game/prog/save").size(), 1u) << "the clear is still reported";
}

TEST_F(SessionTest, TheShutdownPopupOpensInsideTheWindowOnly) {
  struct Case { const char* start; const char* end; LocalDateTime now; bool open; };
  // 22:00-06:00 runs over midnight, so both 23:00 and 05:00 are inside. The end is inclusive to
  // the second: 13:00:00 still opens the popup, 13:00:01 does not.
  const Case cases[] = {
      {"22:00", "06:00", At(23, 0), true},  {"22:00", "06:00", At(5, 0), true},
      {"22:00", "06:00", At(12, 0), false}, {"12:00", "13:00", At(12, 30), true},
      {"12:00", "13:00", At(13, 30), false}, {"12:00", "13:00", At(13, 0), true},
      {"12:00", "13:00", At(13, 0, 1), false},
  };
  for (const auto& c : cases) {
    NetworkManager::ResetSession();
    NetworkManager::clock = [this] { return now; };
    popup->shown.clear();
    // The recording popup ignores requests while it shows, so a flag left over from an open case
    // would hide the next one's popup.
    popup->showing = false;
    // 10:00 lies outside both windows, so the popup cannot open during sign-in, before the case's
    // own time is set.
    now = At(10, 0);
    SignIn(R"({"userNo":"1","uuid":"k","isGuest":true})",
           std::string(",\"startTime\":\"") + c.start + "\",\"endTime\":\"" + c.end + "\"");
    now = c.now;
    Step(3);
    EXPECT_EQ(popup->shown.size(), c.open ? 1u : 0u) << c.start << "-" << c.end << " at " << c.now.hour << ":" << c.now.minute;
    if (c.open) {
      EXPECT_EQ(popup->shown[0], kShutdownMessage);
    }
  }
}

TEST_F(SessionTest, ClosedWhileTheWindowIsOpenThePopupComesBackAndWithoutTimesNever) {
  SignIn(R"({"userNo":"1","uuid":"k","isGuest":true})", R"(,"startTime":"22:00","endTime":"06:00")");
  now = At(23, 0);
  Step();
  popup->Close();
  // The window is checked again on the next frame, so a closed popup returns within one step and
  // makes the second entry.
  Step();
  EXPECT_EQ(popup->shown.size(), 2u);

  NetworkManager::ResetSession();
  NetworkManager::clock = [this] { return now; };
  popup->shown.clear();
  popup->showing = false;
  // `now` is still 23:00 here, so a window left from the first sign-in would already open the
  // popup during this one.
  SignIn(R"({"userNo":"1","uuid":"k","isGuest":true})");
  for (LocalDateTime t : {At(0, 0), At(12, 0), At(23, 59, 59)}) {
    now = t;
    Step();
  }
  EXPECT_TRUE(popup->shown.empty());
}

TEST_F(SessionTest, TheWindowKeepsItsHoursOnTheDaysAfterSignIn) {
  SignIn(R"({"userNo":"1","uuid":"k","isGuest":true})", R"(,"startTime":"22:00","endTime":"06:00")");
  now = {2026, 12, 25, 12, 0, 0};
  Step();
  EXPECT_TRUE(popup->shown.empty()) << "noon of the next day is outside 22:00-06:00";
  // The sign-in was on the 24th; a window tied to that date would have ended at 06:00 on the 25th
  // and missed this evening.
  now = {2026, 12, 25, 22, 30, 0};
  Step();
  EXPECT_EQ(popup->shown.size(), 1u);
}

TEST(ShutdownWindowPattern, OnlyExactlyYearMonthDayHoursMinutes) {
  struct Case { const char* text; bool valid; };
  // 29 February passes in 2024, a leap year, and fails in 2026. Hours need two digits and stop at
  // 23, and nothing may follow the minutes.
  const Case cases[] = {
      {"2026-12-24 09:00", true},  {"2024-02-29 23:59", true},  {"2026-12-24 9:00", false},
      {"2026-12-24 09:00:00", false}, {"2026-02-29 10:00", false}, {"2026-12-24 24:00", false},
      {"2026-12-24 12:60", false}, {"2026-13-01 00:00", false}, {"2026-12-24T09:00", false},
      {"2026-12-24 0a:00", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ShutdownWindow::ParseExact(c.text).has_value(), c.valid) << c.text;
  // The date comes from the first argument and the time from the text, with seconds set to zero:
  // 13:14:15 becomes 07:30:00 on the same day.
  const auto t = ShutdownWindow::AtTimeOfDay({2026, 1, 5, 13, 14, 15}, "07:30");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (LocalDateTime{2026, 1, 5, 7, 30, 0}));
}

} // namespace
