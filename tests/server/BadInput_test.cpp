// Whatever arrives, the server answers in the API's shape, keeps its
// database sound and changes nothing it should not: missing fields, huge
// fields, SQL text in every field, forms that are no forms.
#include "PlatformFixture.h"

#include <arpa/inet.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ZarvoPlatformTest {
namespace {

// Sends raw bytes to the port and returns all that comes back before the
// server closes (or five seconds pass). The socket stays open for writing:
// httplib takes a half-closed peer for gone and answers nothing.
std::string RawExchange(int port, const std::string& request) {
  int sock = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval patience{5, 0};
  setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string reply;
  if (connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    send(sock, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    for (ssize_t got; (got = recv(sock, buffer, sizeof buffer, 0)) > 0;)
      reply.append(buffer, static_cast<std::size_t>(got));
  }
  close(sock);
  return reply;
}

class BadInputTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    key = SignIn("mina", "hunter2");
    userNo = UserNo(key);
    ASSERT_EQ(Post("game/prog/detail/save",
                   {{"gameId", "18"}, {"starData", R"({"grade1":{"stage1":[3,0,0,0,0]}})"}, {"uuid", key}})
                  .Code(),
              1);
  }

  // A valid form for each path, as the game sends it.
  std::vector<std::pair<std::string, httplib::Params>> ValidForms() const {
    // The order matters: two tests take game/prog/save by its index, 3. The star document here
    // differs from the one saved in SetUp(), so a wrongly accepted save would be noticed.
    return {
        {"game/login", {{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter2"}}},
        {"game/userInfo", {{"gameNo", "18"}, {"uuid", key}}},
        {"game/over", {{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key}}},
        {"game/prog/save",
         {{"userNo", userNo}, {"gameNo", "18"}, {"grade", "0"}, {"stageNum", "2"}, {"level", "4"}, {"uuid", key}}},
        {"game/prog/detail/save", {{"gameId", "18"}, {"starData", R"({"grade1":{"stage2":[1]}})"}, {"uuid", key}}},
        {"game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}},
    };
  }

  // Every field of every path replaced (or removed) by `change`; each
  // answer must be a refusal in the API's shape.
  void ExpectEveryFieldRefused(const std::function<void(httplib::Params&, const std::string&)>& change) {
    for (const auto& [path, valid] : ValidForms()) {
      for (const auto& field : valid) {
        // A fresh copy for each field keeps the others valid, so a refusal can only be due to the
        // field that was changed.
        httplib::Params form = valid;
        change(form, field.first);
        Reply reply = Post(path, form);
        // A refusal, or 413 for a form over the HTTP layer's 8 KB limit.
        EXPECT_TRUE(reply.status == 200 || reply.status == 413) << path << " " << field.first << ": " << reply.status;
        EXPECT_TRUE(WellFormed(reply.body)) << path << " " << field.first << ": " << reply.body.dump();
        // Refusals carry a negative code in the body even where the HTTP status is 200, so the
        // status alone says nothing.
        EXPECT_LT(reply.Code(), 0) << path << " " << field.first;
      }
    }
  }

  void ExpectNothingChanged() {
    EXPECT_EQ(Store().IntegrityCheck(), "ok");
    EXPECT_EQ(Store().ListPupils().size(), 2u); // the guest and mina
    EXPECT_EQ(Store().LevelClearCount(std::stoll(userNo)), 0);
    EXPECT_EQ(Store().PlayTimeCount(std::stoll(userNo)), 0);
    EXPECT_EQ(Store().StarDocument(std::stoll(userNo)).dump(), R"({"grade1":{"stage1":[3,0,0,0,0]}})");
    // The wrong passwords sent above make mina's next try wait a little.
    clock += 15 * 60;
    EXPECT_EQ(UserNo(SignIn("mina", "hunter2")), userNo);
  }

  std::string key;
  std::string userNo;
};

TEST_F(BadInputTest, TheValidFormsAreAccepted) {
  // Shows that the unchanged forms pass; without this, the refusals in the other tests could have
  // some other cause.
  for (const auto& [path, form] : ValidForms()) EXPECT_EQ(Post(path, form).Code(), 1) << path;
}

TEST_F(BadInputTest, AMissingFieldIsRefused) {
  ExpectEveryFieldRefused([](httplib::Params& form, const std::string& name) { form.erase(name); });
  ExpectNothingChanged();
  Reply reply = Post("game/login", {{"gameNo", "18"}, {"loginId", "mina"}});
  // The message names the missing field, and the game can show it as it is.
  EXPECT_EQ(reply.body["error"], "요청에 필요한 값이 없습니다: loginPw");
}

TEST_F(BadInputTest, AOneMegabyteFieldIsRefused) {
  ExpectEveryFieldRefused([](httplib::Params& form, const std::string& name) {
    form.erase(name);
    // The value is all digits, so it is refused for its size and not for its characters.
    form.emplace(name, std::string(1024 * 1024, '7'));
  });
  ExpectNothingChanged();
}

TEST_F(BadInputTest, SqlTextInAFieldIsOnlyText) {
  // The texts try to widen a condition, to end a statement and start another, and to break out of
  // a list of values. If one took effect, the pupil count, the progress or the integrity check
  // would give it away.
  const std::string injections[] = {
      "' OR '1'='1",
      "1; DROP TABLE pupils; --",
      "1 OR 1=1",
      "x'); DELETE FROM progress; --",
  };
  for (const std::string& text : injections) {
    ExpectEveryFieldRefused([&](httplib::Params& form, const std::string& name) {
      form.erase(name);
      form.emplace(name, text);
    });
  }
  ExpectNothingChanged();
}

TEST_F(BadInputTest, NumbersMustBePlainDecimals) {
  // Signs, fractions, hex, blanks around the digit and the empty text are refused, and so are
  // plain digits out of range: 1000, and a 20-digit number that does not fit in 64 bits.
  const char* numbers[] = {"-1", "1.5", "0x10", " 2", "2 ", "+2", "", "1000", "99999999999999999999"};
  for (const char* number : numbers) {
    for (const char* field : {"stageNum", "level", "grade", "userNo"}) {
      httplib::Params form = ValidForms()[3].second;
      form.erase(field);
      form.emplace(field, number);
      EXPECT_EQ(Post("game/prog/save", form).Code(), -1) << field << "=" << number;
    }
  }
  ExpectNothingChanged();
}

TEST_F(BadInputTest, ARepeatedFieldCountsOnce) {
  // The first value is the one read; a second "userNo" cannot smuggle in
  // another pupil past the key check.
  httplib::Params form = ValidForms()[3].second;
  // Params is a multimap, so emplace adds a second entry under the same name instead of replacing
  // the first.
  form.emplace("userNo", "1");
  form.emplace("uuid", "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(Post("game/prog/save", form).Code(), 1);
  // The one clear is booked on the pupil of the first userNo, which shows that the added values
  // were ignored.
  EXPECT_EQ(Store().LevelClearCount(std::stoll(userNo)), 1);
}

TEST_F(BadInputTest, BodiesThatAreNoFormsGetAnApiAnswer) {
  struct Case {
    const char* what;
    std::string body;
    const char* type;
  };
  const Case cases[] = {
      {"broken escapes", "gameNo=18&loginId=%ZZ%&loginPw=%", "application/x-www-form-urlencoded"},
      {"no equals signs", "gameNo&loginId&&&loginPw", "application/x-www-form-urlencoded"},
      {"bytes that are no text", std::string("gameNo=18&loginId=\xff\xfe") + '\0' + "\x01&loginPw=\x80",
       "application/x-www-form-urlencoded"},
      {"JSON instead of a form", R"({"gameNo":18,"loginId":"mina","loginPw":"hunter2"})", "application/json"},
      {"empty body", "", "application/x-www-form-urlencoded"},
  };
  for (const Case& c : cases) {
    // The raw body and content type go out as given; the Params overload would encode them into a
    // proper form first.
    Reply reply = ReadReply(client->Post("/api/game/login", c.body, c.type));
    EXPECT_TRUE(WellFormed(reply.body)) << c.what << ": " << reply.body.dump();
    EXPECT_LT(reply.Code(), 0) << c.what;
  }
  ExpectNothingChanged();
}

TEST_F(BadInputTest, RequestsTheApiDoesNotHaveGetAnApiAnswer) {
  struct Case {
    const char* what;
    httplib::Result result;
    int status;
  };
  Case cases[] = {
      {"unknown path", client->Post("/api/game/delete", httplib::Params{{"gameNo", "18"}}), 404},
      {"outside the API", client->Post("/admin", httplib::Params{}), 404},
      {"a path that is no text", client->Post("/api/%FF%FE", httplib::Params{}), 404},
      {"a GET", client->Get("/api/game/login"), 404},
      {"a body over two megabytes",
       client->Post("/api/game/login", std::string(3 * 1024 * 1024, 'a'), "application/x-www-form-urlencoded"),
       413},
  };
  for (Case& c : cases) {
    Reply reply = ReadReply(c.result);
    EXPECT_EQ(reply.status, c.status) << c.what;
    EXPECT_TRUE(WellFormed(reply.body)) << c.what << ": " << reply.body.dump();
    EXPECT_EQ(reply.body["status"], c.status) << c.what;
    EXPECT_TRUE(reply.body["timestamp"].is_string()) << c.what;
  }
  ExpectNothingChanged();
}

TEST_F(BadInputTest, RequestsThatAreNoHttpGetAnApiAnswer) {
  const std::string requests[] = {
      "HELLO\r\n\r\n",
      "POST /api/game/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: abc\r\n\r\n",
      "POST /api/game/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n"
      "zz\r\nabc\r\n0\r\n\r\n",
      "DELETE /api/game/login HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
  };
  for (const std::string& request : requests) {
    std::string reply = RawExchange(server->Port(), request);
    std::size_t bodyStart = reply.find("\r\n\r\n");
    EXPECT_NE(bodyStart, std::string::npos) << request << " -> " << reply;
    if (bodyStart == std::string::npos) continue;
    nlohmann::json body = nlohmann::json::parse(reply.substr(bodyStart + 4), nullptr, false);
    EXPECT_TRUE(WellFormed(body)) << request << " -> " << reply;
  }
  ExpectNothingChanged();
}

TEST_F(BadInputTest, TheDatabaseFileIsSoundWhenOpenedBesideTheServer) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  // No password or key is kept as typed or as handed out.
  sqlite3_prepare_v2(db, "SELECT count(*) FROM pupils WHERE password_hash LIKE '%hunter2%'", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(check, 0), 0);
  sqlite3_finalize(check);
  sqlite3_prepare_v2(db, "SELECT count(*) FROM sign_in_keys WHERE instr(hex(key_digest), upper(?)) > 0", -1, &check,
                     nullptr);
  sqlite3_bind_text(check, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(check, 0), 0);
  sqlite3_finalize(check);
  sqlite3_close(db);
}

} // namespace
} // namespace ZarvoPlatformTest
