// Guessing passwords over the API: a login id that keeps hearing "wrong"
// waits longer before each further try, and so does an address trying
// many login ids; the sign-in panel shows the wait as the server words it.
#include "PlatformFixture.h"

#include <algorithm>
#include <thread>

namespace ZarvoPlatformTest {
namespace {

const char* const kWrong = "아이디 또는 비밀번호가 올바르지 않습니다.";

class SignInLimitsTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
  }

  // The error text of a sign-in ("" when it succeeded).
  std::string Try(const std::string& loginId, const std::string& password) {
    Reply reply = Post("game/login", {{"gameNo", "18"}, {"loginId", loginId}, {"loginPw", password}});
    EXPECT_TRUE(WellFormed(reply.body)) << reply.body.dump();
    return reply.Code() == 1 ? std::string() : reply.body["error"].get<std::string>();
  }
};

TEST_F(SignInLimitsTest, EachFurtherWrongTryWaitsTwiceAsLong) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Try("mina", "0000"), kWrong) << i;
  // Each row: how long after the last heard try the pupil asks again, and what is answered.
  struct Step {
    std::int64_t after;
    std::string answer;
  };
  const Step steps[] = {
      {0, "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요."},
      {1, kWrong},
      {0, "비밀번호가 여러 번 틀렸습니다. 2초 뒤에 다시 해 보세요."},
      {1, "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요."},
      {1, kWrong},
      {3, "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요."},
      {1, kWrong},
      {0, "비밀번호가 여러 번 틀렸습니다. 8초 뒤에 다시 해 보세요."},
      {8, kWrong},
      {0, "비밀번호가 여러 번 틀렸습니다. 16초 뒤에 다시 해 보세요."},
  };
  for (const Step& step : steps) {
    clock += step.after;
    EXPECT_EQ(Try("mina", "1111"), step.answer) << clock - kStartTime;
  }
  // While it waits even the right password is not heard.
  EXPECT_NE(Try("mina", "hunter2"), "");
  clock += 16;
  EXPECT_EQ(Try("mina", "hunter2"), "");
  // The right password clears the strikes: three free tries again.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Try("mina", "0000"), kWrong) << i;
}

TEST_F(SignInLimitsTest, StrikesFadeWithTime) {
  for (int i = 0; i < 4; ++i) Try("mina", "0000");
  // A school day later nothing is held against the login id.
  clock += 8 * 60 * 60;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Try("mina", "0000"), kWrong) << i;
  EXPECT_EQ(Try("mina", "0000"), "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요.");
}

TEST_F(SignInLimitsTest, GuessesSentAtOnceWaitLikeGuessesSentOneByOne) {
  std::vector<std::string> answers(10);
  std::vector<std::thread> guessers;
  for (std::size_t i = 0; i < answers.size(); ++i)
    guessers.emplace_back([&, i] {
      httplib::Client guesser("127.0.0.1", server->Port());
      Reply reply = ReadReply(guesser.Post(
          "/api/game/login", httplib::Params{{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", std::to_string(i)}}));
      answers[i] = reply.body["error"];
    });
  for (std::thread& guesser : guessers) guesser.join();
  EXPECT_EQ(std::count(answers.begin(), answers.end(), kWrong), 3);
}

TEST_F(SignInLimitsTest, OneLoginsStrikesLeaveOthersAlone) {
  ASSERT_EQ(Store().AddPupil("joon", 4, "correct horse"), ZarvoPlatform::AddPupilResult::Added);
  for (int i = 0; i < 6; ++i) Try("mina", "0000");
  EXPECT_EQ(Try("joon", "correct horse"), "");
  // The guest's password is no secret: wrong guesses of it hold nobody back.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Try("guest", "wrong"), kWrong) << i;
  EXPECT_EQ(Try("guest", "zarvo-guest"), "");
}

// Guessing one password across many login ids: the address waits too.
TEST_F(SignInLimitsTest, AnAddressTryingManyLoginIdsWaits) {
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Try("pupil" + std::to_string(i), "123456"), kWrong) << i;
  EXPECT_EQ(Try("mina", "hunter2"), "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요.");
  EXPECT_EQ(Try("guest", "zarvo-guest"), "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요.");
  clock += 1;
  EXPECT_EQ(Try("mina", "hunter2"), "");
}

} // namespace
} // namespace ZarvoPlatformTest
