// The game's server session against the bundled platform server, in-process
// on a free loopback port with its database in a temporary folder.
#include <gtest/gtest.h>

#include "engine/text/Translations.h"
#include "net/NetFixture.h"
#include "net/StarDataManager.h"
#include "server/PlatformStore.h"
#include "support/TestPlatformServer.h"

namespace {

using nlohmann::json;

class PlatformEndToEndTest : public ZarvoTest::NetFixture {
protected:
  PlatformEndToEndTest() {
    server.ConfigureNetwork();
    panel = Add<ZarvoTest::RecordingLogInPanel>("LogInPanel");
    userInfo = Add<ZarvoTest::UserInfoListener>("ZvWindow_Lobby");
    stars = Add<StarDataManager>("StarDataManager");
  }

  // Signing in takes two requests: AndroidLogin gets the key, and Login uses it to fetch the user
  // info. Each is settled and checked before the next step relies on it.
  void SignIn(bool guest) {
    NetworkManager::AndroidLogin(guest);
    Settle();
    ASSERT_FALSE(NetworkManager::uuid.empty());
    NetworkManager::Login();
    Settle();
    ASSERT_TRUE(NetworkManager::isLogin);
  }

  ZarvoTest::TestPlatformServer server;
  ZarvoTest::RecordingLogInPanel* panel = nullptr;
  ZarvoTest::UserInfoListener* userInfo = nullptr;
  StarDataManager* stars = nullptr;
};

TEST_F(PlatformEndToEndTest, AGuestSignsInAndItsClearIsRecorded) {
  SignIn(true);
  EXPECT_TRUE(NetworkManager::isGuestLogin);
  const auto guest = server.Store().FindPupil("guest");
  ASSERT_TRUE(guest);
  EXPECT_EQ(NetworkManager::userNo, std::to_string(guest->userNo));
  EXPECT_EQ(server.Store().PlayTimeCount(guest->userNo), 1);
  NetworkManager::StageClear(0, 2, 4);
  Settle();
  EXPECT_EQ(server.Store().LevelClearCount(guest->userNo), 1);
  const auto clear = server.Store().LastLevelClear(guest->userNo);
  EXPECT_EQ(clear.stage, 2);
  EXPECT_EQ(clear.level, 4);
  EXPECT_EQ(userInfo->arrivals, (std::vector<std::string>{"no last stage"}));
  // The next user info leads to the stage of that clear.
  userInfo->arrivals.clear();
  NetworkManager::isLogin = false;
  NetworkManager::Login();
  Settle();
  EXPECT_EQ(userInfo->arrivals, (std::vector<std::string>{"last stage 2"}));
}

TEST_F(PlatformEndToEndTest, APupilsStarsAreSavedAndComeBackInTheNextRun) {
  // The id and password match the defaults of the recording panel, which supplies them to
  // AndroidLogin.
  ASSERT_EQ(server.Store().AddPupil("pupil01", 1, "s3cret-pw"), ZarvoPlatform::AddPupilResult::Added);
  // A clear before the stars have loaded waits for the load.
  stars->CheckNewRecord(0, 0, 0, 2);
  SignIn(false);
  stars->CheckNewRecord(0, 0, 1, 3);
  Settle();
  const auto pupil = server.Store().FindPupil("pupil01");
  ASSERT_TRUE(pupil);
  // The indices count from zero and the document's names from one: the clears (0, 0, 0, 2) and (0,
  // 0, 1, 3) become the first two entries of stage1 in grade1. Levels not yet cleared stay 0.
  EXPECT_EQ(server.Store().StarDocument(pupil->userNo), json::parse(R"({"grade1":{"stage1":[2,3,0,0,0]}})"));

  // The next run starts with nothing and loads what the platform kept.
  Corvel::World::Current().DestroyImmediate(stars->Owner());
  stars = Add<StarDataManager>("StarDataManager (next run)");
  // Called directly because no new sign-in takes place here to trigger the load; the key from the
  // earlier one is still in the session.
  stars->GetStarData();
  Settle();
  EXPECT_EQ(stars->StarDatas()[0][0], (std::array<std::int32_t, 5>{2, 3, 0, 0, 0}));
  EXPECT_FALSE(LogContains("s3cret-pw"));
  EXPECT_FALSE(LogContains(NetworkManager::uuid));
}

TEST_F(PlatformEndToEndTest, AWrongPasswordIsShownOnThePanelAndTheButtonsWorkAgain) {
  ASSERT_EQ(server.Store().AddPupil("pupil01", 1, "right-pw"), ZarvoPlatform::AddPupilResult::Added);
  // The account exists and only the password differs, so the refusal comes from the server's own
  // check.
  panel->password = "wrong-pw";
  NetworkManager::AndroidLogin(false);
  Settle();
  EXPECT_EQ(panel->errors.size(), 1u);
  EXPECT_FALSE(NetworkManager::isLoginning);
  EXPECT_TRUE(NetworkManager::uuid.empty());
}

// The server words a refusal from parts; it reaches the panel in the
// language the pupil plays in, and in Korean again once the game is Korean.
TEST_F(PlatformEndToEndTest, TheServersMessagesComeInTheGamesLanguage) {
  struct BackToKorean {
    ~BackToKorean() { Corvel::Translations::SetLanguage(Corvel::Translations::kSourceLanguage); }
  } backToKorean;
  panel->loginId = std::string(65, 'a');
  ASSERT_EQ(Corvel::Translations::SetLanguage("en"), "");
  NetworkManager::AndroidLogin(false);
  Settle();
  Corvel::Translations::SetLanguage(Corvel::Translations::kSourceLanguage);
  NetworkManager::AndroidLogin(false);
  Settle();
  EXPECT_EQ(panel->errors,
            (std::vector<std::string>{"A request value is too long: loginId", "요청 값이 너무 깁니다: loginId"}));
}

// Every finished attempt of a signed-in pupil reaches the teacher's class
// page; the guest's never leave the machine.
TEST_F(PlatformEndToEndTest, APupilsAttemptsAreRecordedAndTheGuestsAreNot) {
  ASSERT_EQ(server.Store().AddPupil("pupil01", 1, "s3cret-pw"), ZarvoPlatform::AddPupilResult::Added);
  panel->loginId = "pupil01";
  panel->password = "s3cret-pw";
  SignIn(false);
  NetworkManager::ReportAttempt({2, 4, false, "fire", 95, 7});
  NetworkManager::ReportAttempt({2, 4, true, "ignored", 120, 7});
  Settle();
  const auto pupil = server.Store().FindPupil("pupil01");
  const std::vector<ZarvoPlatform::Attempt> attempts = server.Store().Attempts(pupil->userNo);
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].reason, "fire");
  EXPECT_FALSE(attempts[0].cleared);
  EXPECT_EQ(attempts[0].gameSeconds, 95);
  EXPECT_EQ(attempts[0].blockCount, 7);
  EXPECT_TRUE(attempts[1].cleared);
  EXPECT_EQ(attempts[1].reason, "");

  NetworkManager::ResetSession();
  SignIn(true);
  NetworkManager::ReportAttempt({1, 1, true, "", 30, 2});
  Settle();
  EXPECT_TRUE(server.Store().Attempts(server.Store().FindPupil("guest")->userNo).empty());
}

} // namespace
