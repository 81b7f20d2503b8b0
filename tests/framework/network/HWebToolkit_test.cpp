/*
 * Checks the URL and answer helpers on plain strings first, then sends real requests through the
 * client and message layers to a local test server, and last has a listener answer on loopback.
 * The network tests share a fixture that points the static base URL at its server and turns each
 * task into a value by stepping the world until the task is done. A handler has to be registered
 * on the server before the request that relies on it. Results are then judged from three sides:
 * the returned value, the requests the server recorded, and the log.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/http/Http.h"
#include "framework/network/HCorvelWebRequest.h"
#include "framework/network/HWebBase.h"
#include "framework/network/HWebClient.h"
#include "framework/network/HWebListener.h"
#include "framework/network/HWebRequest.h"
#include "support/StepUntil.h"
#include "support/TestHttpServer.h"
#include "support/WorldFixture.h"

namespace {

using namespace Halvorn::Network;
using ZarvoTest::RecordedRequest;
using ZarvoTest::TestReply;

// Segments are read two at a time as name and value. As a bare comma separates the pairs, a comma
// inside a value must become %2C, or "c,d" would look like the start of another pair. With no
// segments the question mark is left out too.
TEST(HWebBase, MakeUrlJoinsPairsWithCommasAndEscapesThem) {
  struct Case { std::vector<std::string> segments; const char* url; };
  const Case cases[] = {
      {{"a", "1", "c", "2"}, "http://h/api/m?a=1,c=2"},
      {{}, "http://h/api/m"},
      {{"q", "a&b=c,d"}, "http://h/api/m?q=a%26b%3Dc%2Cd"},
      {{"이름", "공룡 1"}, "http://h/api/m?%EC%9D%B4%EB%A6%84=%EA%B3%B5%EB%A3%A1%201"},
  };
  for (const auto& c : cases) EXPECT_EQ(HWebBase::MakeUrl("http://h/api", "m", c.segments), c.url);
}

struct Payload {
  int n = 0;
};
// The JSON library finds this by argument-dependent lookup, so it has to stay in Payload's
// namespace. A missing "n" makes at() throw.
void from_json(const nlohmann::json& j, Payload& p) { p.n = j.at("n").get<int>(); }

// An answer is a JSON array with the status text first and an optional payload second. A lone
// status leaves Data empty, and an object instead of an array puts the reader's error text in
// Result.
TEST(HWebBase, ParseWebResponseReadsResultAndPayload) {
  auto ok = HWebBase::ParseWebResponse<Payload>(R"(["", {"n": 3}])");
  EXPECT_EQ(ok.Result, HApiReturnStatus::OK);
  ASSERT_TRUE(ok.Data);
  EXPECT_EQ(ok.Data->n, 3);
  auto alone = HWebBase::ParseWebResponse<Payload>(R"(["Exists"])");
  EXPECT_EQ(alone.Result, "Exists");
  EXPECT_FALSE(alone.Data);
  auto bad = HWebBase::ParseWebResponse<Payload>(R"({"n": 3})");
  EXPECT_FALSE(bad.Result.empty()) << "the reader's failure message";
  EXPECT_FALSE(bad.Data);
  // The form without a type returns just the status text and ignores what follows. A first element
  // that isn't text, or input that isn't JSON, gives no value.
  EXPECT_EQ(HWebBase::ParseWebResponse(R"(["NotExists", 1])"), std::optional<std::string>("NotExists"));
  EXPECT_EQ(HWebBase::ParseWebResponse("[1]"), std::nullopt);
  EXPECT_EQ(HWebBase::ParseWebResponse("not json"), std::nullopt);
}

// The payload is copied into the result once per level of nesting, so an
// answer nested far deeper than any message is refused while it is read.
TEST(HWebBase, AnAnswerNestedTooDeepIsRefusedBeforeItsPayloadIsCopied) {
  const std::string deep(100'000, '[');
  const std::string answer = "[\"\", " + deep + std::string(100'000, ']') + "]";
  auto read = HWebBase::ParseWebResponse<nlohmann::json>(answer);
  EXPECT_EQ(read.Result, "JSON nested more than 64 levels deep");
  EXPECT_FALSE(read.Data);
  EXPECT_EQ(HWebBase::ParseWebResponse("[\"Exists\", " + deep + "]"), std::nullopt);
  // The 63 inner arrays plus the answer's own array make 64 levels, exactly the limit, which is
  // still accepted.
  const std::string atTheCap = "[\"\", " + std::string(63, '[') + std::string(63, ']') + "]";
  EXPECT_EQ(HWebBase::ParseWebResponse<nlohmann::json>(atTheCap).Result, HApiReturnStatus::OK);
}

// Members are built before the constructor body runs, so the server already has its address when
// BaseUrl is set. BaseUrl is static and one test redirects it; setting it here restores it for
// each test.
class HWebTest : public ZarvoTest::WorldFixture {
protected:
  HWebTest() { HWebBase::BaseUrl = server.BaseUrl() + "/api"; }
  template <class T>
  T Await(const Corvel::Task<T>& task) {
    // EXPECT rather than ASSERT, since GoogleTest's fatal checks can't be used in a function that
    // returns a value.
    EXPECT_GE(ZarvoTest::StepUntil(*world, [&] { return task.IsDone(); }), 0);
    return task.Result();
  }
  ZarvoTest::TestHttpServer server;
};

TEST_F(HWebTest, ASuccessCarriesTheDefaultHeaderAndAFailureLogsRetry) {
  server.On("/doc", [](const RecordedRequest&) { return TestReply{200, "body", "text/plain"}; });
  auto response = Await(HWebClient::GetAsync(server.BaseUrl() + "/doc"));
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, "body");
  bool sawHeader = false;
  const auto requests = server.Requests("/doc");
  // The name is matched with its underscore, as a header of its own. The flag collects over all
  // headers, so their order doesn't matter.
  for (const auto& [name, value] : requests.at(0).headers) sawHeader |= name == "Content_Type" && value == "application/json";
  EXPECT_TRUE(sawHeader);

  const std::string missing = server.BaseUrl() + "/missing";
  EXPECT_FALSE(Await(HWebClient::GetAsync(missing)));
  EXPECT_EQ(Await(HWebClient::GetStringAsync(missing)), "");
  EXPECT_FALSE(Await(HWebClient::GetByteArrayAsync(missing)));
  EXPECT_EQ(Await(HWebClient::GetStreamAsync(missing)), nullptr);
  // One warning for each of the four failed reads above; each read reports failure with its own
  // empty value: no value, empty text or a null stream.
  EXPECT_EQ(log->Count(Corvel::LogLevel::Warning), 4u);
  EXPECT_TRUE(log->Contains("GetAsync : Retry..?"));
  EXPECT_FALSE(Await(HWebClient::DeleteAsync(missing)));
  EXPECT_TRUE(log->Contains("DeleteAsync : Retry..?"));
  EXPECT_FALSE(Await(HWebClient::PatchAsync(missing, {})));
  // Four reads and one delete reached the server; a sixth hit would mean the patch had gone out.
  EXPECT_EQ(server.Hits("/missing"), 5) << "a patch is not sent";
}

TEST_F(HWebTest, AJsonPostArrivesAsJson) {
  server.On("/save", [](const RecordedRequest& r) { return TestReply{200, r.body}; });
  const std::string echoed = Await(HWebClient::PostStringAsync(server.BaseUrl() + "/save",
                                                               HWebClient::MakeJsonContent(std::map<std::string, std::string>{{"name", "렉스"}})));
  // Both sides are parsed before comparing, so spacing or escaping of the Korean text can't make
  // equal JSON differ.
  EXPECT_EQ(nlohmann::json::parse(echoed), nlohmann::json::parse(R"({"name":"렉스"})"));
}

TEST_F(HWebTest, ABinaryUploadArrivesWholeAndRetriesUntilTheLastAttempt) {
  server.On("/upload", [](const RecordedRequest& r) { return TestReply{200, std::to_string(r.body.size())}; });
  HWebClient::Bytes data(2'500'000);
  // The cast keeps the low byte, so i = 37 gives 259 - 256 = 3. As 7 is odd, the pattern runs
  // through all 256 byte values, zero included, which would expose a body cut short or handled as
  // text.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
  std::size_t progress = 0;
  // The callback writes to a local by reference; that holds because Await doesn't return before
  // the task is done, short of a timeout.
  EXPECT_TRUE(Await(HWebClient::BinaryUpload(server.BaseUrl() + "/upload", "application/octet-stream", data,
                                             [&](std::size_t sent, std::size_t) { progress = sent; })));
  const auto uploads = server.Requests("/upload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].body, std::string(data.begin(), data.end()));
  EXPECT_EQ(progress, 2'500'000u);
  EXPECT_TRUE(log->Contains("BinaryUpload Complate"));

  // Drops the successful upload's entries, so the count below covers only the failing one.
  log->Clear();
  EXPECT_FALSE(Await(HWebClient::BinaryUpload(ZarvoTest::RefusingUrl() + "/upload", "application/octet-stream", data, 2, {})));
  std::size_t tries = 0;
  for (const auto& entry : log->Entries()) tries += entry.message == "BinaryUpload Try";
  // The count passed is 2 and three tries are logged: the first attempt and two retries.
  EXPECT_EQ(tries, 3u);
  EXPECT_TRUE(log->Contains("BinaryUpload Fail : "));
}

// A GET takes name and value pairs and sends them as the query; a POST takes JSON and sends it as
// the body. The handlers echo what arrived inside the answer array. Swapping the two returns
// kWrongUse before anything is sent, so each path stays at one hit.
TEST_F(HWebTest, MessagesGoAsQueryOrBodyAndWrongMethodsSendNothing) {
  server.On("/api/rank", [](const RecordedRequest& r) { return TestReply{200, "[\"\", \"" + r.query + "\"]"}; });
  server.On("/api/score", [](const RecordedRequest& r) { return TestReply{200, "[\"Wrong\", " + r.body + "]"}; });
  EXPECT_EQ(Await(HWebRequest::SendWebMessage(eWebRequestMethod::Get, "rank", std::vector<std::string>{"stage", "3"})), HApiReturnStatus::OK);
  EXPECT_EQ(server.Requests("/api/rank")[0].query, "stage=3");
  EXPECT_EQ(Await(HWebRequest::SendWebMessage(eWebRequestMethod::Post, "score", nlohmann::json{{"n", 3}})), "Wrong");
  EXPECT_EQ(Await(HWebRequest::SendWebMessage(eWebRequestMethod::Post, "rank", std::vector<std::string>{})), kWrongUse);
  EXPECT_EQ(Await(HWebRequest::SendWebMessage(eWebRequestMethod::Get, "score", nlohmann::json{{"n", 1}})), kWrongUse);
  EXPECT_EQ(server.Hits("/api/rank"), 1);
  EXPECT_EQ(server.Hits("/api/score"), 1);
}

TEST_F(HWebTest, TheEngineRequestLayerKeepsErrorBodiesAndDropsLostConnections) {
  server.On("/api/form", [](const RecordedRequest& r) { return TestReply{500, "[\"Error\", \"" + r.Field("id") + "\"]"}; });
  const std::map<std::string, std::string> form{{"id", "a&b"}};
  // The body of a 500 answer is returned, not dropped. The id comes back as "a&b", so its
  // ampersand was escaped in the form and didn't split the field.
  EXPECT_EQ(Await(HCorvelWebRequest::SendWebMessageText(eWebRequestMethod::Post, "form", form)), "[\"Error\", \"a&b\"]");
  EXPECT_EQ(Await(HCorvelWebRequest::SendWebMessageText(eWebRequestMethod::Delete, "form", form)), "");
  EXPECT_EQ(server.Hits("/api/form"), 1);
  HWebBase::BaseUrl = ZarvoTest::RefusingUrl() + "/api";
  EXPECT_EQ(Await(HCorvelWebRequest::SendWebMessage(eWebRequestMethod::Get, "form", {})), "");
  // Only the refused connection logs an error; neither the 500 answer nor the unsent delete adds
  // one.
  EXPECT_EQ(log->Count(Corvel::LogLevel::Error), 1u);
}

class CreatedListener : public HWebListener {
public:
  // The returned number becomes the response status. The 400 branch makes a lost or altered body
  // show up as a wrong status.
  int ReadDataPost(const HListenerContext& ctx) override { return ctx.body == "egg" ? 201 : 400; }
};

TEST_F(HWebTest, TheListenerAnswersWithTheStatusAndItsNameOnLoopback) {
  CreatedListener listener;
  // Port 0 lets the system pick a free port, so Port() is read only after the start.
  ASSERT_TRUE(listener.StartHttpListener(0));
  const std::string base = "http://127.0.0.1:" + std::to_string(listener.Port());
  Corvel::HttpRequest get;
  get.url = base + "/anything";
  // GET isn't overridden, so this is the base listener's answer.
  EXPECT_EQ(Await(Corvel::Http::Send(get)).body, "OK");
  Corvel::HttpRequest post;
  post.method = Corvel::HttpMethod::Post;
  post.url = base + "/nest";
  post.body = "egg";
  Corvel::HttpResponse created = Await(Corvel::Http::Send(post));
  EXPECT_EQ(created.status, 201);
  EXPECT_EQ(created.body, "Created");

  // This server holds its port while it lives, so starting a listener on the same port must fail,
  // return false and log it.
  ZarvoTest::SilentServer taken;
  CreatedListener second;
  EXPECT_FALSE(second.StartHttpListener(taken.Port()));
  EXPECT_TRUE(log->Contains("Server Start Fail."));
}

} // namespace
