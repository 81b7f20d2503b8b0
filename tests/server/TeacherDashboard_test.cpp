// The teacher's dashboard against a real server on loopback, spoken to as a
// browser speaks: the session cookie, the CSRF header, and one teacher who
// must see nothing of another's class.
#include "PlatformFixture.h"

#include "server/ClassCsv.h"
#include "server/SqliteDatabase.h"
#include "server/TeacherDashboard.h"

namespace ZarvoPlatformTest {
namespace {

using Json = nlohmann::json;

// What a signed-in browser holds: the session cookie's value and the token that goes with changes.
// An empty field means that the matching header is not sent, so a default Teacher is a visitor
// without a session.
struct Teacher {
  std::string cookie;
  std::string csrf;
};

// A copy of one answer, so it outlives the httplib result. Status 0 means that no answer arrived.
struct Page {
  int status = 0;
  std::string body;
  httplib::Headers headers;
  // Parses without exceptions: a body that is not JSON gives a discarded value, for which
  // is_string() is false.
  Json Body() const { return Json::parse(body, nullptr, false); }
  // A missing header reads as an empty string, so comparing it with the expected text fails
  // instead of crashing.
  std::string Header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
};

class TeacherDashboardTest : public PlatformFixture {
protected:
  // Builds two separate worlds, kim with class 3-2 and mina, lee with class 4-1 and joon, so a
  // test can reach from one into the other. The base must be set up first, since the store and the
  // client come from it. Teachers, classes and pupils are added in the order in which they name
  // each other.
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_TRUE(Store().AddTeacher("kim", "chalk-dust"));
    ASSERT_TRUE(Store().AddTeacher("lee", "blackboard"));
    ASSERT_EQ(Store().AddClass("3-2", "kim"), ZarvoPlatform::AddClassResult::Added);
    ASSERT_EQ(Store().AddClass("4-1", "lee"), ZarvoPlatform::AddClassResult::Added);
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2", "3-2", "김민아"), ZarvoPlatform::AddPupilResult::Added);
    ASSERT_EQ(Store().AddPupil("joon", 4, "correct horse", "4-1", "이준"), ZarvoPlatform::AddPupilResult::Added);
    kim = SignInTeacher("kim", "chalk-dust");
    lee = SignInTeacher("lee", "blackboard");
  }

  static Page Read(const httplib::Result& result) {
    if (!result) return {};
    return {result->status, result->body, result->headers};
  }

  // Paths are relative to /teacher/, so an empty path asks for the index page. The token is not
  // sent on reads, even when `who` has one.
  Page Get(const std::string& path, const Teacher& who) {
    httplib::Headers headers;
    if (!who.cookie.empty()) headers.emplace("Cookie", std::string(ZarvoPlatform::kTeacherCookie) + "=" + who.cookie);
    return Read(client->Get(("/teacher/" + path).c_str(), headers));
  }

  // Cookie and token are added independently, which lets a test pair one teacher's cookie with a
  // missing or foreign token. This hides the fixture's own Post, so game requests below are
  // written PlatformFixture::Post.
  Page Post(const std::string& path, const Teacher& who, const httplib::Params& form) {
    httplib::Headers headers;
    if (!who.cookie.empty()) headers.emplace("Cookie", std::string(ZarvoPlatform::kTeacherCookie) + "=" + who.cookie);
    if (!who.csrf.empty()) headers.emplace("X-CSRF-Token", who.csrf);
    return Read(client->Post(("/teacher/" + path).c_str(), headers, form));
  }

  // Takes the cookie from the Set-Cookie header and the token from the JSON body. A refused
  // sign-in gives an empty Teacher, whose later requests then go out without a session.
  Teacher SignInTeacher(const std::string& login, const std::string& password) {
    Page page = Post("api/sign-in", {}, {{"login", login}, {"password", password}});
    std::string cookie = page.Header("Set-Cookie");
    std::string prefix = std::string(ZarvoPlatform::kTeacherCookie) + "=";
    if (page.status != 200 || !cookie.starts_with(prefix)) return {};
    // Keeps what lies between the prefix and the first attribute: with a prefix of 10 characters
    // and the first ';' at 42, that is 32 characters from position 10.
    return {cookie.substr(prefix.size(), cookie.find(';') - prefix.size()), page.Body()["csrf"]};
  }

  Teacher kim, lee;
};

TEST_F(TeacherDashboardTest, TheSessionCookieIsHttpOnlyStrictAndKeptOnlyAsADigest) {
  Page page = Post("api/sign-in", {}, {{"login", "kim"}, {"password", "chalk-dust"}});
  ASSERT_EQ(page.status, 200) << page.body;
  const std::string cookie = page.Header("Set-Cookie");
  EXPECT_NE(cookie.find("; HttpOnly"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("; SameSite=Strict"), std::string::npos) << cookie;
  EXPECT_NE(cookie.find("; Path=/teacher/"), std::string::npos) << cookie;
  // 36000 seconds are ten hours.
  EXPECT_NE(cookie.find("; Max-Age=36000"), std::string::npos) << cookie;
  // Over HTTPS the attribute must be there instead; TlsTest checks that side.
  EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "plain HTTP on loopback";
  EXPECT_EQ(page.body.find(kim.cookie), std::string::npos) << "the cookie is not readable by the page";

  if (OnPostgres()) return; // the checks below are SQLite's
  ZarvoPlatform::SqliteDatabase db(DatabasePath());
  // Three sessions: kim's and lee's from SetUp and the one signed in above.
  EXPECT_EQ(db.PragmaText("SELECT count(*) FROM teacher_sessions"), "3");
  // hex() writes capitals and instr() is case-sensitive, so without lower() a cookie of lower-case
  // hex digits would go unnoticed even if it were stored as it is.
  EXPECT_EQ(db.PragmaText("SELECT count(*) FROM teacher_sessions WHERE instr(lower(hex(session_digest)), '" +
                          kim.cookie + "') > 0"),
            "0");
}

TEST_F(TeacherDashboardTest, EveryAnswerCarriesAStrictContentPolicy) {
  // The page, its static files and API paths are all asked, because a header set in one handler
  // alone would be missing from the others.
  for (std::string path : {"", "app.js", "style.css", "api/me", "api/nothing"}) {
    Page page = Get(path, kim);
    EXPECT_NE(page.Header("Content-Security-Policy").find("default-src 'none'; script-src 'self'"), std::string::npos)
        << path;
    EXPECT_EQ(page.Header("X-Content-Type-Options"), "nosniff") << path;
    EXPECT_EQ(page.Header("X-Frame-Options"), "DENY") << path;
  }
  // Asked without a cookie: the page has to load before anyone has signed in.
  Page index = Get("", {});
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(index.Header("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(index.body.find("<script src=\"app.js\" defer></script>"), std::string::npos);
  // The bare word catches both http: and https: addresses, but it also means the page's text may
  // not contain "http" at all.
  EXPECT_EQ(index.body.find("http"), std::string::npos) << "nothing is fetched from elsewhere";
}

TEST_F(TeacherDashboardTest, SignInRefusalsAndSessionsThatNoLongerHold) {
  EXPECT_EQ(Post("api/sign-in", {}, {{"login", "kim"}, {"password", "wrong"}}).status, 401);
  EXPECT_EQ(Post("api/sign-in", {}, {{"login", "mina"}, {"password", "hunter2"}}).status, 401) << "a pupil is no teacher";
  EXPECT_EQ(Get("api/me", {}).status, 401);
  EXPECT_EQ(Get("api/me", {"0123456789abcdef0123456789abcdef", ""}).status, 401) << "a forged cookie";

  EXPECT_EQ(Get("api/me", kim).status, 200);
  // Moves the server's time without waiting. The session was made at the old time, so it is now
  // exactly kTeacherSessionSeconds old, and that age already counts as expired.
  clock += ZarvoPlatform::kTeacherSessionSeconds;
  EXPECT_EQ(Get("api/me", kim).status, 401) << "a stale session goes back to sign-in";

  // Needs a new session, because the one from SetUp has just run out.
  Teacher again = SignInTeacher("kim", "chalk-dust");
  ASSERT_EQ(Post("api/sign-out", again, {}).status, 200);
  EXPECT_EQ(Get("api/me", again).status, 401) << "signed out is signed out";
}

TEST_F(TeacherDashboardTest, AChangeWithoutTheSessionsTokenIsRefused) {
  // No token, an invented one, and lee's real one. The last shows that a token must belong to the
  // session it comes with; being valid somewhere is not enough.
  for (const std::string& token : {std::string(), std::string("forged"), lee.csrf}) {
    Page refused = Post("api/revoke-keys", {kim.cookie, token}, {{"login", "mina"}});
    EXPECT_EQ(refused.status, 403) << token;
  }
  // The same request with kim's own token passes, so the refusals above were about the token and
  // not about the pupil or the path.
  EXPECT_EQ(Post("api/revoke-keys", kim, {{"login", "mina"}}).status, 200);
}

TEST_F(TeacherDashboardTest, ATeacherSeesAndChangesOnlyTheirOwnClass) {
  Json me = Get("api/me", kim).Body();
  EXPECT_EQ(me["classes"], Json::array({"3-2"}));
  EXPECT_EQ(me["login"], "kim");

  // The request is kept as a function so that reads and changes fit in one table; it is sent when
  // the loop calls it.
  struct Case {
    const char* what;
    std::function<Page()> ask;
  };
  // Every row uses kim's valid cookie and token, so a 403 here can come neither from a missing
  // session nor from a bad token. What is wrong is that class 4-1 and joon are lee's.
  const Case cases[] = {
      {"class page", [&] { return Get("api/class?name=4-1", kim); }},
      {"export", [&] { return Get("api/export?class=4-1", kim); }},
      {"pupil page", [&] { return Get("api/pupil?login=joon", kim); }},
      {"reset password", [&] { return Post("api/reset-password", kim, {{"login", "joon"}}); }},
      {"revoke keys", [&] { return Post("api/revoke-keys", kim, {{"login", "joon"}}); }},
      {"add pupils", [&] { return Post("api/pupils", kim, {{"class", "4-1"}, {"csv", "x1,X,3"}}); }},
      {"play window", [&] { return Post("api/play-window", kim, {{"class", "4-1"}, {"off", "1"}}); }},
  };
  for (const Case& c : cases) EXPECT_EQ(c.ask().status, 403) << c.what;
  // A 403 alone would not show that nothing happened first. Joon's old password still signing in
  // rules out a reset, and the missing x1 rules out an added pupil.
  EXPECT_TRUE(Store().SignIn("joon", "correct horse", kStartTime, kStartTime + 10)) << "joon's password is his";
  EXPECT_FALSE(Store().FindPupil("x1"));
}

TEST_F(TeacherDashboardTest, TheClassPageShowsStarsTriesAndWhereTheClassIsStuck) {
  const std::string key = SignIn("mina", "hunter2");
  const std::string userNo = UserNo(key);
  // Stars and tries reach the server by separate requests: this one saves stars for levels 1-1 and
  // 1-2 without any try, and the loop below records tries on 2-4 without any star.
  ASSERT_EQ(PlatformFixture::Post("game/prog/detail/save",
                                  {{"gameId", "18"}, {"uuid", key}, {"starData", R"({"grade1":{"stage1":[3,2]}})"}})
                .Code(),
            1);
  for (const char* reason : {"fire", "fire", "cant"}) {
    httplib::Params form{{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key},       {"stageNum", "2"},
                         {"level", "4"},     {"result", "fail"}, {"reason", reason}, {"seconds", "40"},
                         {"blocks", "6"}};
    ASSERT_EQ(PlatformFixture::Post("game/attempt", form).Code(), 1);
  }
  Json page = Get("api/class?name=3-2", kim).Body();
  ASSERT_EQ(page["pupils"].size(), 1u) << page.dump();
  const Json& mina = page["pupils"][0];
  EXPECT_EQ(mina["name"], "김민아");
  // Each cell is a pair of stars and tries. Cells run level by level with five to a stage, so
  // level 2-4 is at (2-1)*5 + (4-1) = 8.
  EXPECT_EQ(mina["cells"][0], Json::array({3, 0}));
  EXPECT_EQ(mina["cells"][1], Json::array({2, 0}));
  EXPECT_EQ(mina["cells"][8], Json::array({0, 3})) << "2-4: three tries, no clear";
  // 3 stars from 1-1 and 2 from 1-2.
  EXPECT_EQ(mina["stars"], 5);
  EXPECT_EQ(mina["lastPlayed"], kStartTime);
  // Levels 1-1 and 1-2 have stars and no failed tries, so 2-4 is the one entry.
  ASSERT_EQ(page["stuck"].size(), 1u);
  EXPECT_EQ(page["stuck"][0]["level"], "2-4");
  // Fire caused two of the three failures and must come before "cant" with one.
  EXPECT_EQ(page["stuck"][0]["reasons"][0], (Json{{"reason", "fire"}, {"count", 2}}));

  Json pupil = Get("api/pupil?login=mina", kim).Body();
  ASSERT_EQ(pupil["attempts"].size(), 3u);
  // "cant" was sent last and is expected last, so attempts are listed in the order they were made.
  EXPECT_EQ(pupil["attempts"][2]["reason"], "cant");
}

TEST_F(TeacherDashboardTest, PupilsAddedByCsvGetPasswordsShownOnceThatSignInToTheGame) {
  // The list has a header row, CRLF line ends and a quoted name with a comma in it. Two pupils in
  // the answer mean that the header was not taken for a pupil and the comma did not split the
  // name.
  Page added = Post("api/pupils", kim, {{"class", "3-2"}, {"csv", "login,name,grade\r\nseo,서연,3\r\nha,\"하, 준\",3\r\n"}});
  ASSERT_EQ(added.status, 200) << added.body;
  Json list = added.Body()["added"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]["name"], "하, 준");
  const std::string password = list[0]["password"];
  EXPECT_EQ(password.size(), 8u);
  // This SignIn is the fixture's sign-in to the game, not the dashboard's; an empty key means
  // refused.
  EXPECT_FALSE(SignIn("seo", password).empty()) << "the card's password signs the pupil in";

  Page reset = Post("api/reset-password", kim, {{"login", "seo"}});
  ASSERT_EQ(reset.status, 200);
  EXPECT_FALSE(SignIn("seo", reset.Body()["password"]).empty());
  EXPECT_TRUE(SignIn("seo", password).empty()) << "the old password no longer works";
}

TEST_F(TeacherDashboardTest, ABadListAddsNobody) {
  struct Case {
    const char* what;
    std::string csv;
    int status;
  };
  // 400 is for a list that is wrong in itself, 409 for one that clashes with an existing account.
  // Several rows put a good line for seo before the bad one, so finding seo afterwards would mean
  // that the list had been added in part.
  const Case cases[] = {
      {"a missing column", "seo,3\n", 400},
      {"a login twice", "seo,서연,3\nseo,서연2,3\n", 400},
      {"a login already taken", "seo,서연,3\nmina,민아,3\n", 409},
      {"grade 7", "seo,서연,7\n", 400},
      {"an open quote", "seo,\"서연,3\n", 400},
      {"nothing", "\n\n", 400},
  };
  for (const Case& c : cases) {
    Page refused = Post("api/pupils", kim, {{"class", "3-2"}, {"csv", c.csv}});
    EXPECT_EQ(refused.status, c.status) << c.what;
    EXPECT_TRUE(refused.Body()["error"].is_string()) << c.what;
    EXPECT_FALSE(Store().FindPupil("seo")) << c.what;
  }
  // Ten MiB of one letter is no valid list either, but the answer must be about its size (413) and
  // not its content (400).
  Page tooBig = Post("api/pupils", kim, {{"class", "3-2"}, {"csv", std::string(10 * 1024 * 1024, 'a')}});
  EXPECT_EQ(tooBig.status, 413);
}

TEST_F(TeacherDashboardTest, TheExportIsUtf8WithABomAndFormulasStayText) {
  // The first name would run as a formula in a spreadsheet, the second would be markup in a page.
  // Pupil ha is added last, yet the class page must list it first, ahead of mina and seo.
  ASSERT_EQ(Post("api/pupils", kim, {{"class", "3-2"}, {"csv", "seo,=HYPERLINK(\"x\"),3\nha,<script>,3\n"}}).status, 200);
  Page csv = Get("api/export?class=3-2", kim);
  ASSERT_EQ(csv.status, 200);
  EXPECT_EQ(csv.Header("Content-Type"), "text/csv; charset=utf-8");
  // Spreadsheet programs such as Excel use the byte order mark to recognise UTF-8; without it the
  // Korean names may come out garbled.
  EXPECT_TRUE(csv.body.starts_with(ZarvoPlatform::kUtf8Bom));
  // An apostrophe goes in front so that the cell stays text. The name's own quotes are then
  // doubled and the field is quoted: =HYPERLINK("x") becomes "'=HYPERLINK(""x"")".
  EXPECT_NE(csv.body.find("\r\nseo,\"'=HYPERLINK(\"\"x\"\")\",3,"), std::string::npos) << csv.body;
  EXPECT_NE(csv.body.find("\r\nmina,김민아,3,"), std::string::npos);
  // The page shows names as text; the JSON carries them as they are.
  EXPECT_EQ(Get("api/class?name=3-2", kim).Body()["pupils"][0]["name"], "<script>");
}

TEST_F(TeacherDashboardTest, TheClassWindowReachesItsPupilsGames) {
  // The school's window, which runs past midnight, is what a class without its own falls back to.
  Store().SetShutdown(ZarvoPlatform::ShutdownWindow{"22:00", "06:00"});
  ASSERT_EQ(Post("api/play-window", kim, {{"class", "3-2"}, {"start", "12:00"}, {"end", "13:00"}}).status, 200);
  // Hour 25 does not exist. Mina's window is read after this, so the check for 12:00-13:00 also
  // shows that a refused change leaves the earlier one in place.
  EXPECT_EQ(Post("api/play-window", kim, {{"class", "3-2"}, {"start", "25:00"}, {"end", "13:00"}}).status, 400);
  // Signs the pupil in anew on each call and reads the window from the game's own request, so it
  // shows what the game is told and not what the dashboard stored.
  auto windowOf = [&](const std::string& login, const std::string& password) {
    Reply info = PlatformFixture::Post("game/userInfo", {{"gameNo", "18"}, {"uuid", SignIn(login, password)}});
    return info.body["startTime"].get<std::string>() + "-" + info.body["endTime"].get<std::string>();
  };
  EXPECT_EQ(windowOf("mina", "hunter2"), "12:00-13:00");
  EXPECT_EQ(windowOf("joon", "correct horse"), "22:00-06:00") << "another class keeps the school's";
  // Turning the class window off brings back the school's; it does not leave the class without
  // one.
  ASSERT_EQ(Post("api/play-window", kim, {{"class", "3-2"}, {"off", "1"}}).status, 200);
  EXPECT_EQ(windowOf("mina", "hunter2"), "22:00-06:00");
}

} // namespace
} // namespace ZarvoPlatformTest
