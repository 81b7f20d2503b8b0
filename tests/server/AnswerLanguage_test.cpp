// The server's messages in the asker's language: the game and the dashboard
// send Accept-Language, and the server answers from the built-in catalogues,
// Korean when it has nothing better. Values built into a message (a field's
// name, a wait) land inside the translated sentence.
#include "PlatformFixture.h"
#include "server/ServerTexts.h"
#include "server/TeacherDashboard.h"

#include <thread>
#include <vector>

namespace ZarvoPlatformTest {
namespace {

using ZarvoPlatform::AnswerLanguage;
using ZarvoPlatform::SayIn;

TEST(AnswerLanguageTest, PicksTheBestLanguageOffered) {
  struct Case {
    std::string header;
    std::string language;
  };
  const std::vector<Case> cases = {
      {"", "ko"},
      {"en", "en"},
      {"EN-gb", "en"},
      {"en_US", "en"},
      {"ko-KR,ko;q=0.9,en-US;q=0.8,en;q=0.7", "ko"},
      {"fr-CH, fr;q=0.9, en;q=0.8, *;q=0.5", "en"},
      {"en;q=0.2, ko;q=0.8", "ko"},
      {"ko;q=0.1, en", "en"},
      {"fr, de", "ko"},
      {"*", "ko"},
      // Malformed or refused ranges count for nothing.
      {"en;q=0", "ko"},
      {"en;q=2", "ko"},
      {"en;q=abc", "ko"},
      {"en;q=", "ko"},
      {",,,;;;==", "ko"},
      {"-en", "ko"},
      {"e\x01n", "ko"},
      {"english-is-not-a-tag-of-this-length-at-all", "ko"},
      {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4, en;q=0.5", "en"},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswerLanguage(c.header), c.language) << c.header;

  // Past a browser's handful of ranges the rest is not read.
  std::string many;
  for (int i = 0; i < 5000; ++i) many += "fr,";
  EXPECT_EQ(AnswerLanguage(many + "en"), "ko");
  EXPECT_EQ(AnswerLanguage(std::string(100000, 'e')), "ko");
}

TEST(AnswerLanguageTest, FillsTheTranslatedPattern) {
  EXPECT_EQ(SayIn("ko", "요청 값이 너무 깁니다: {0}", {"loginId"}), "요청 값이 너무 깁니다: loginId");
  EXPECT_EQ(SayIn("en", "요청 값이 너무 깁니다: {0}", {"loginId"}), "A request value is too long: loginId");
  // A language or a text without a catalogue entry stays Korean.
  EXPECT_EQ(SayIn("fr", "서버 오류가 발생했습니다."), "서버 오류가 발생했습니다.");
  EXPECT_EQ(SayIn("en", "없는 문장 {0}", {"x"}), "없는 문장 x");
  // A placeholder with no value shows as written.
  EXPECT_EQ(SayIn("ko", "{0} {1} {x} {", {"a"}), "a {1} {x} {");
  EXPECT_EQ(ZarvoPlatform::ServerLanguages().front(), "ko");
}

class AnswerLanguageServerTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
  }

  Reply PostIn(const std::string& language, const std::string& path, const httplib::Params& form) {
    httplib::Headers headers;
    if (!language.empty()) headers.emplace("Accept-Language", language);
    return ReadReply(client->Post(("/api/" + path).c_str(), headers, form));
  }

  std::string SignInError(const std::string& language, const std::string& password) {
    Reply reply = PostIn(language, "game/login", {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", password}});
    EXPECT_TRUE(WellFormed(reply.body)) << reply.body.dump();
    return reply.Code() == 1 ? std::string() : reply.body["error"].get<std::string>();
  }
};

TEST_F(AnswerLanguageServerTest, MessagesBuiltFromPartsReachThePupilInTheirLanguage) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SignInError("en", "0000"), "The ID or password is not right.") << i;
  EXPECT_EQ(SignInError("en-GB,en;q=0.9", "0000"),
            "The password was wrong several times. Wait 1 seconds before trying again.");
  EXPECT_EQ(SignInError("", "0000"), "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요.");
  EXPECT_EQ(SignInError("fr", "0000"), "비밀번호가 여러 번 틀렸습니다. 1초 뒤에 다시 해 보세요.");

  const httplib::Params tooLong = {{"gameNo", "18"}, {"loginId", std::string(65, 'a')}, {"loginPw", "x"}};
  EXPECT_EQ(PostIn("en", "game/login", tooLong).body["error"], "A request value is too long: loginId");
  EXPECT_EQ(PostIn("ko", "game/login", tooLong).body["error"], "요청 값이 너무 깁니다: loginId");
  // A path the server does not have, in the same words.
  EXPECT_EQ(PostIn("en", "game/nothing", {}).body["error"], "There is no such path.");
}

TEST_F(AnswerLanguageServerTest, RequestsInDifferentLanguagesAtOnceEachGetTheirOwn) {
  const httplib::Params form = {{"gameNo", "18"}, {"uuid", "no-such-key"}};
  std::vector<std::thread> askers;
  std::vector<std::string> answers(8);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    askers.emplace_back([&, i] {
      httplib::Client own("127.0.0.1", server->Port());
      httplib::Headers headers{{"Accept-Language", i % 2 ? "en" : "ko"}};
      for (int round = 0; round < 20; ++round) {
        Reply reply = ReadReply(own.Post("/api/game/userInfo", headers, form));
        std::string error = reply.body.is_object() ? reply.body.value("error", "") : "";
        if (round == 0 || error != answers[i]) answers[i] += error;
      }
    });
  }
  for (std::thread& asker : askers) asker.join();
  for (std::size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i], i % 2 ? "You are not signed in, or the sign-in has expired. Please sign in again."
                                : "로그인 정보가 없거나 만료되었습니다. 다시 로그인해 주세요.")
        << i;
}

TEST_F(AnswerLanguageServerTest, AHugeHeaderIsRefusedAndTheServerGoesOn) {
  httplib::Headers huge{{"Accept-Language", std::string(64 * 1024, 'e')}};
  auto refused = client->Post("/api/game/login", huge, httplib::Params{{"gameNo", "18"}});
  EXPECT_TRUE(!refused || refused->status >= 400);
  httplib::Client fresh("127.0.0.1", server->Port());
  auto answered = fresh.Post("/api/game/login", httplib::Headers{{"Accept-Language", "en;q=0.5, x"}},
                             httplib::Params{{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter2"}});
  ASSERT_TRUE(answered);
  EXPECT_EQ(ReadReply(answered).Code(), 1);
}

TEST_F(AnswerLanguageServerTest, TheDashboardGetsEveryLanguagesTexts) {
  auto texts = client->Get("/teacher/texts.json");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->status, 200);
  nlohmann::json all = nlohmann::json::parse(texts->body, nullptr, false);
  ASSERT_TRUE(all.is_object()) << texts->body;
  EXPECT_TRUE(all["ko"].is_object() && all["ko"].empty());
  EXPECT_EQ(all["en"]["Zarvo 선생님"], "Zarvo for teachers");
  EXPECT_EQ(all["en"]["{0}회"], "{0} tries");
  // Only the server's and the dashboard's own texts, none of the game's.
  EXPECT_FALSE(all["en"].contains("다음"));

  // The dashboard's refusals follow its header too.
  auto refused = client->Get("/teacher/api/me", httplib::Headers{{"Accept-Language", "en"}});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  EXPECT_EQ(nlohmann::json::parse(refused->body, nullptr, false)["error"], "Please sign in.");
}

TEST_F(AnswerLanguageServerTest, ATeachersBadListIsExplainedInTheDashboardsLanguage) {
  ASSERT_TRUE(Store().AddTeacher("kim", "chalk-dust"));
  ASSERT_EQ(Store().AddClass("3-2", "kim"), ZarvoPlatform::AddClassResult::Added);
  auto signedIn = client->Post("/teacher/api/sign-in", httplib::Params{{"login", "kim"}, {"password", "chalk-dust"}});
  ASSERT_TRUE(signedIn);
  const std::string cookie = signedIn->get_header_value("Set-Cookie");
  const std::string csrf = nlohmann::json::parse(signedIn->body)["csrf"];
  auto addIn = [&](const std::string& language, const std::string& csv) {
    httplib::Headers headers{{"Cookie", cookie.substr(0, cookie.find(';'))}, {"X-CSRF-Token", csrf},
                             {"Accept-Language", language}};
    auto answer = client->Post("/teacher/api/pupils", headers, httplib::Params{{"class", "3-2"}, {"csv", csv}});
    return answer ? nlohmann::json::parse(answer->body, nullptr, false).value("error", "") : std::string("no answer");
  };
  EXPECT_EQ(addIn("en", "mina,김민아,3\nmina,김민아,3\n"), "Line 2: the login mina appears twice.");
  EXPECT_EQ(addIn("ko", "mina,김민아,3\nmina,김민아,3\n"), "2번째 줄: 아이디 mina이(가) 두 번 나옵니다.");
  EXPECT_EQ(addIn("en", "mina,김민아,9\n"), "Line 1: the grade is 1 to 6.");
}

} // namespace
} // namespace ZarvoPlatformTest
