/*
 * Presses sign-in through NetworkManager's static calls against a scripted platform and checks
 * what was sent, what the session state became and what the recording panel and popup were told. A
 * test scripts an answer or points the game at a refusing address, calls AndroidLogin or Login,
 * runs frames with Settle or StepUntil, and then reads the results. uuid, isLoginning and isLogin
 * are static, so a test that signs in several times from a fresh state must call ResetSession
 * between the presses. The last test stands apart from the fixture and builds its own world to
 * check the singleton.
 */
#include <gtest/gtest.h>

#include "net/NetFixture.h"
#include "net/StarDataManager.h"

namespace {

using ZarvoTest::Answer;
using ZarvoTest::RecordedRequest;
using ZarvoTest::TestReply;

class SignInTest : public ZarvoTest::NetFixture {
protected:
  SignInTest() {
    panel = Add<ZarvoTest::RecordingLogInPanel>("LogInPanel");
    popup = Add<ZarvoTest::RecordingPopup>("PopupManager");
    stars = Add<StarDataManager>("StarDataManager");
    // A pupil's successful sign-in goes on to load the stars, so this route has a valid answer
    // from the start. The star document is itself JSON text inside the JSON answer, hence the
    // quoted {}.
    platform.On("/api/game/get/prog/detail", [](const RecordedRequest&) {
      return TestReply{200, Answer(1, R"({"progDetailContent":"{}"})")};
    });
  }
  // The body is captured by value because the handler runs long after this call has returned. A
  // later call has to replace the earlier answer, which the loop over the answer codes relies on.
  void AnswerLogIn(std::string body) {
    platform.On("/api/game/login", [body](const RecordedRequest&) { return TestReply{200, body}; });
  }

  ZarvoTest::RecordingLogInPanel* panel = nullptr;
  ZarvoTest::RecordingPopup* popup = nullptr;
  StarDataManager* stars = nullptr;
};

TEST_F(SignInTest, SendsTheTypedIdAndPasswordOnceWhilePressedTwice) {
  AnswerLogIn(Answer(1, R"({"uuid":"key-0001"})"));
  NetworkManager::AndroidLogin(false);
  // No frame has run since the first press, so that request is still unanswered and isLoginning
  // alone has to hold this press back.
  NetworkManager::AndroidLogin(false);
  Settle();
  const auto requests = platform.Requests("/api/game/login");
  ASSERT_EQ(requests.size(), 1u);
  const Corvel::HttpForm expected{{"gameNo", "18"}, {"loginId", "pupil01"}, {"loginPw", "s3cret-pw"}};
  // Comparing the whole form also catches a missing or an extra field.
  EXPECT_EQ(requests[0].form, expected);
  EXPECT_EQ(NetworkManager::uuid, "key-0001");
  EXPECT_EQ(panel->closed, 1);
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
  EXPECT_TRUE(NetworkManager::isLoginning) << "after a success the buttons stay inert";
  // A pupil's star data is asked for with the new key.
  const auto loads = platform.Requests("/api/game/get/prog/detail");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].Field("uuid"), "key-0001");
  EXPECT_FALSE(LogContains("s3cret-pw"));
  EXPECT_FALSE(LogContains("key-0001"));
}

TEST_F(SignInTest, EachAnswerCodeLeavesTheButtonsAsItShould) {
  struct Case {
    const char* name;
    std::string body;
    // Expected isLoginning after the answer; true means that further presses stay without effect.
    bool loginning;
    std::size_t panelErrors;
    std::size_t popups;
    // Expected panel->unreachable: the panel gets the same signal for an answer that can't be used
    // as for a server that can't be reached.
    int toldUnreadable;
  };
  // The answers fall into three groups: -1 or an unknown code puts a message on the panel, -2
  // opens the popup and keeps the buttons inert, and an answer without a usable code or key counts
  // as unreadable. Code 0 is treated like a missing code, and the text "1" is not taken for the
  // number 1.
  const Case cases[] = {
      {"refused", Answer(-1), false, 1, 0, 0},
      {"fatal", Answer(-2), true, 0, 1, 0},
      {"unknown code with a message", Answer(7), false, 1, 0, 0},
      {"empty object", "{}", false, 0, 0, 1},
      {"code 0", R"({"code":0})", false, 0, 0, 1},
      {"no code", R"({"data":{"uuid":"x"}})", false, 0, 0, 1},
      {"code as text", R"({"code":"1","data":{"uuid":"x"}})", false, 0, 0, 1},
      {"success without a key", Answer(1, "[]"), false, 0, 0, 1},
      {"not JSON", "<html>", false, 0, 0, 1},
  };
  for (const auto& c : cases) {
    // The fatal case leaves isLoginning true, so without this reset the press of the following
    // case would be dropped. The recorders add up over presses and are emptied for the same
    // reason.
    NetworkManager::ResetSession();
    panel->errors.clear();
    panel->unreachable = 0;
    popup->shown.clear();
    popup->showing = false;
    AnswerLogIn(c.body);
    NetworkManager::AndroidLogin(false);
    Settle();
    EXPECT_EQ(NetworkManager::isLoginning, c.loginning) << c.name;
    EXPECT_EQ(panel->errors.size(), c.panelErrors) << c.name;
    EXPECT_EQ(popup->shown.size(), c.popups) << c.name;
    EXPECT_EQ(panel->unreachable, c.toldUnreadable) << c.name;
    EXPECT_EQ(NetworkManager::uuid, "") << c.name;
  }
  // This counter is not reset in the loop, so zero here covers all nine cases.
  EXPECT_EQ(panel->closed, 0);
}

TEST_F(SignInTest, ARefusalShowsTheServersTextAndTheNextPressIsSent) {
  AnswerLogIn(R"({"code":-1,"error":"아이디 또는 비밀번호가 틀렸습니다."})");
  NetworkManager::AndroidLogin(false);
  Settle();
  ASSERT_EQ(panel->errors.size(), 1u);
  EXPECT_EQ(panel->errors[0], "아이디 또는 비밀번호가 틀렸습니다.");
  // There is no ResetSession before this press: it goes out only if the refusal itself cleared
  // isLoginning, and the count of two shows that it did.
  NetworkManager::AndroidLogin(false);
  Settle();
  EXPECT_EQ(platform.Hits("/api/game/login"), 2);
}

TEST_F(SignInTest, AFatalRefusalQuitsOnConfirm) {
  AnswerLogIn(R"({"code":-2,"error":"점검 중입니다."})");
  NetworkManager::AndroidLogin(false);
  Settle();
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(popup->shown[0], "점검 중입니다.");
  ASSERT_TRUE(popup->confirm);
  // Runs the action handed to the popup directly, in place of a click on a button.
  popup->confirm();
  EXPECT_TRUE(world->IsQuitting());
}

TEST_F(SignInTest, AGuestSendsTheConfiguredAccountAndAsksForNoStars) {
  AnswerLogIn(Answer(1, R"({"uuid":"guest-key"})"));
  NetworkManager::AndroidLogin(true);
  Settle();
  const auto requests = platform.Requests("/api/game/login");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Field("loginId"), "guest");
  EXPECT_EQ(requests[0].Field("loginPw"), "guest-pw-setting");
  EXPECT_EQ(NetworkManager::uuid, "guest-key");
  // Settle has already run any follow-up, so zero means that a guest's sign-in starts no star
  // load, unlike a pupil's.
  EXPECT_EQ(platform.Hits("/api/game/get/prog/detail"), 0);
  EXPECT_FALSE(LogContains("guest-pw-setting"));
}

TEST_F(SignInTest, WhenEveryTryFailsTheButtonsWorkAgainAndThePanelIsTold) {
  Configure(ZarvoTest::RefusingUrl());
  NetworkManager::AndroidLogin(false);
  // The wait ends at the panel's signal; a negative result means that it never came.
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return panel->unreachable > 0; }), 0);
  EXPECT_EQ(panel->unreachable, 1);
  EXPECT_FALSE(NetworkManager::isLoginning);
  EXPECT_TRUE(LogContains("try 61 of 61 failed"));
  EXPECT_FALSE(LogContains("s3cret-pw"));
}

// A server that never answers costs a deadline per try; the pupil hears
// after the first three and a new press replaces the tries still running.
TEST_F(SignInTest, AfterThreeFailedTriesThePupilHearsAndANewPressReplacesTheTries) {
  Configure(ZarvoTest::RefusingUrl());
  NetworkManager::AndroidLogin(false);
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return panel->slow > 0; }), 0);
  EXPECT_EQ(panel->slow, 1);
  EXPECT_EQ(panel->unreachable, 0);
  EXPECT_FALSE(NetworkManager::isLoginning) << "the buttons work while the tries go on";
  EXPECT_TRUE(LogContains("try 3 of 61 failed"));
  EXPECT_FALSE(LogContains("try 4 of 61"));

  // The platform is reachable again while the first press still has tries left, so the new press
  // has old tries to replace.
  Configure(platform.BaseUrl());
  AnswerLogIn(Answer(1, R"({"uuid":"key-0002"})"));
  NetworkManager::AndroidLogin(true);
  Settle();
  EXPECT_EQ(NetworkManager::uuid, "key-0002");
  EXPECT_EQ(panel->closed, 1);
  // The replaced tries are over: they neither try again nor report.
  Step(600);
  EXPECT_FALSE(LogContains("try 4 of 61"));
  EXPECT_EQ(panel->unreachable, 0);
  EXPECT_EQ(panel->slow, 1);
  // The failed tries went to the refusing address, so the one request counted here is that of the
  // new press.
  EXPECT_EQ(platform.Hits("/api/game/login"), 1);
}

TEST_F(SignInTest, AnUnreachableUserInfoAlsoFreesTheButtons) {
  Configure(ZarvoTest::RefusingUrl());
  // Sets up the state a successful sign-in leaves behind, inert buttons and a key, so that Login's
  // request for the user info is the step that fails.
  NetworkManager::isLoginning = true;
  NetworkManager::uuid = "key-0001";
  NetworkManager::Login();
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return panel->unreachable > 0; }), 0);
  EXPECT_FALSE(NetworkManager::isLoginning);
  EXPECT_FALSE(NetworkManager::isLogin);
}

// Uses no fixture because the world must start without a NetworkManager: the first Instance() call
// has to create one, and the name checked below is the one it gives its object.
TEST(PersistentSingleton, ACopyInALaterSceneDestroysItselfAndTheFirstKeepsItsState) {
  Corvel::Log::SetConsoleEnabled(false);
  {
    Corvel::World world;
    NetworkManager* first = NetworkManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner()->Name(), "NetworkManager");
    EXPECT_TRUE(NetworkManager::HasInstance());
    world.ReplaceSceneNow([] { Corvel::SceneObject::Create("NetworkManager (scene copy)")->AddComponent<NetworkManager>(); });
    // The copy is looked for after a frame has run, so that its removal can take effect.
    world.Step();
    EXPECT_EQ(NetworkManager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<NetworkManager>().size(), 1u);
    EXPECT_EQ(world.Find("NetworkManager (scene copy)"), nullptr);
  }
  Corvel::Log::SetConsoleEnabled(true);
}

} // namespace
