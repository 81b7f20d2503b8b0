/*
 * Sends requests with Http::Send to test servers and checks the result, status, headers, body and
 * error text of the answer. Send returns a task at once, the transfer runs on another thread, and
 * the answer reaches the task when a frame is stepped. Most tests leave the stepping to the
 * fixture's Await, while those that look at the time between sending and answering hold the task
 * and step for themselves. Server behaviour is scripted before sending, with On for the reply of
 * one path or Misbehave for a fault. The tests with stalled, trickled and endless answers call
 * Release on the server at the end.
 */
#include "engine/http/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/http/FormEncoding.h"
#include "support/StepUntil.h"
#include "support/TestHttpServer.h"
#include "support/WorldFixture.h"

namespace {

using Corvel::Http;
using Corvel::HttpMethod;
using Corvel::HttpRequest;
using Corvel::HttpResponse;
using Corvel::HttpResult;
using ZarvoTest::Misbehaviour;
using ZarvoTest::TestHttpServer;
using ZarvoTest::TestReply;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
public:
  void Set(const char* name, const std::string& value) {
    // The old value has to be read before setenv overwrites it.
    Remember(name);
    ::setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Remember(name);
    ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Newest first, because one name may be saved twice. Unset and then Set on http_proxy save the
    // original value and then "not set"; going backwards removes the variable first and puts the
    // original back last.
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      // A variable that did not exist before is removed again, since an empty value is not the
      // same as none.
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else ::unsetenv(it->first.c_str());
    }
  }

private:
  void Remember(const char* name) {
    const char* old = std::getenv(name);
    // The value is copied into a string at once, because the memory getenv points to may change
    // with the next setenv or unsetenv.
    _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  }
  // One entry for each Set or Unset, oldest first; nullopt means the variable was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

class HttpTest : public ZarvoTest::WorldFixture {
protected:
  // Sends and steps frames until the answer is handed back.
  HttpResponse Await(HttpRequest request) {
    Corvel::Task<HttpResponse> task = Http::Send(std::move(request));
    // ASSERT macros need a function that returns void, so a missing answer is only recorded as a
    // failure here and the code runs on.
    EXPECT_GE(ZarvoTest::StepUntil(*world, [&] { return task.IsDone(); }), 0) << "no answer";
    // Without an answer a default response is returned, so the result of an open task is never
    // read and the caller's checks still run.
    return task.IsDone() ? task.Result() : HttpResponse{};
  }

  TestHttpServer server;
};

TEST_F(HttpTest, PostsAFormAndHandsBackStatusHeadersAndBody) {
  server.On("/api/echo", [](const ZarvoTest::RecordedRequest& r) {
    return TestReply{201, "{\"id\":\"" + r.Field("loginId") + "\"}"};
  });
  // The values hold a space, '&', '=' and Korean letters, which would split or garble the form if
  // they were not encoded. Both the echoed id and the recorded form show that they survive.
  HttpResponse response = Await(HttpRequest::PostForm(server.BaseUrl() + "/api/echo",
                                                      {{"gameNo", "18"}, {"loginId", "김 & 이"}, {"loginPw", "a=b"}}));
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.body, "{\"id\":\"김 & 이\"}");
  EXPECT_EQ(response.Header("content-type"), "application/json");

  const auto requests = server.Requests("/api/echo");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  const Corvel::HttpForm expected{{"gameNo", "18"}, {"loginId", "김 & 이"}, {"loginPw", "a=b"}};
  EXPECT_EQ(requests[0].form, expected);
}

TEST_F(HttpTest, EveryVerbReachesTheServer) {
  // The reply joins the method and body the server saw, so one comparison covers both.
  server.On("/v", [](const ZarvoTest::RecordedRequest& r) { return TestReply{200, r.method + ":" + r.body}; });
  struct Case { HttpMethod method; const char* body; const char* expected; };
  const Case cases[] = {
      {HttpMethod::Get, "", "GET:"},
      {HttpMethod::Post, "p", "POST:p"},
      {HttpMethod::Put, "u", "PUT:u"},
      {HttpMethod::Delete, "", "DELETE:"},
      {HttpMethod::Patch, "x", "PATCH:x"},
  };
  for (const auto& c : cases) {
    HttpRequest request;
    request.method = c.method;
    request.url = server.BaseUrl() + "/v";
    request.body = c.body;
    EXPECT_EQ(Await(request).body, c.expected) << Corvel::HttpMethodName(c.method);
  }
}

TEST_F(HttpTest, TheAnswerIsHandedBackInAFrameNotBefore) {
  server.On("/a", [](const ZarvoTest::RecordedRequest&) { return TestReply{200, "ok"}; });
  Corvel::Task<HttpResponse> task = Http::Send(HttpRequest::PostForm(server.BaseUrl() + "/a", {}));
  // Wait for the transfer thread without stepping: the answer sits in the
  // main-thread queue and the task stays open until the routine phase.
  while (world->MainThread().Empty()) std::this_thread::yield();
  EXPECT_FALSE(task.IsDone());
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result().body, "ok");
}

TEST_F(HttpTest, FailuresAreReportedByKind) {
  {
    // An error status still hands back its status and body, so a caller can read what the server
    // said about the failure.
    server.Misbehave(Misbehaviour::Http500);
    HttpResponse r = Await(HttpRequest::PostForm(server.BaseUrl() + "/api/game/login", {}));
    EXPECT_EQ(r.result, HttpResult::ProtocolError);
    EXPECT_EQ(r.status, 500);
    EXPECT_NE(r.body.find("\"status\":500"), std::string::npos);
  }
  {
    server.Misbehave(Misbehaviour::NotJson);
    HttpResponse r = Await(HttpRequest::PostForm(server.BaseUrl() + "/x", {}));
    EXPECT_EQ(r.result, HttpResult::Success) << "a body that is not JSON is the reader's problem";
    EXPECT_EQ(r.body, "<html>maintenance</html>");
  }
  {
    // This address is not the test server's, so the misbehaviour set above plays no part. With no
    // HTTP answer at all, the status stays 0 and only the error text tells the reason.
    HttpResponse r = Await(HttpRequest::PostForm(ZarvoTest::RefusingUrl() + "/api/", {}));
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
  }
}

TEST_F(HttpTest, AStalledTransferTimesOutWhileFramesGoOn) {
  server.Misbehave(Misbehaviour::StallAfterHeaders);
  HttpRequest request = HttpRequest::PostForm(server.BaseUrl() + "/api/game/over", {});
  request.noDataSeconds = 1;
  Corvel::Task<HttpResponse> task = Http::Send(request);
  // Frames are stepped right through the stall; none waits for the socket.
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  long frames = 0;
  // The 20 second guard turns a stall limit that does not work into a failed test instead of an
  // endless loop.
  for (; !task.IsDone() && std::chrono::steady_clock::now() < guard; ++frames) {
    Step();
    std::this_thread::yield();
  }
  ASSERT_TRUE(task.IsDone());
  // A second of stall is many frames.
  EXPECT_GT(frames, 30);
  EXPECT_EQ(task.Result().result, HttpResult::ConnectionError);
  server.Release();
}

TEST_F(HttpTest, AServerThatNeverAnswersHoldsNoFrameAndDyingEndsTheRequest) {
  ZarvoTest::SilentServer silent;
  Corvel::Task<HttpResponse> task = Http::Send(HttpRequest::PostForm(silent.BaseUrl() + "/api/game/userInfo", {}));
  // Waiting for the connection first makes sure the 120 frames below are stepped with the request
  // truly under way.
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return silent.Connections() == 1; }), 0);
  Step(120);
  EXPECT_FALSE(task.IsDone());
  // The request counts as pending until its answer is handed back, and the count is 0 again once
  // the task is done.
  EXPECT_EQ(Http::Pending(), 1u);
  silent.Kill();
  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return task.IsDone(); }), 0);
  EXPECT_EQ(task.Result().result, HttpResult::ConnectionError);
  EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, PlainHttpToAnotherMachineIsRefusedWithALogLine) {
  Corvel::Task<HttpResponse> task = Http::Send(HttpRequest::PostForm("http://192.0.2.7/api/game/login", {{"loginPw", "secret"}}));
  // No frame has been stepped, so the refusal must be settled inside Send itself. The address
  // belongs to a block reserved for documentation.
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result().result, HttpResult::Refused);
  EXPECT_TRUE(log->Contains("Http.Send refused http://192.0.2.7/api/game/login"));
  // The log line names the URL but must not carry the form's values.
  EXPECT_FALSE(log->Contains("secret"));
}

TEST_F(HttpTest, ChunkedUploadArrivesWhole) {
  server.On("/up", [](const ZarvoTest::RecordedRequest& r) {
    return TestReply{200, std::to_string(r.body.size()) + ":" + r.body.substr(r.body.size() - 3)};
  });
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = server.BaseUrl() + "/up";
  request.contentType = "application/octet-stream";
  // The 300003 bytes do not divide evenly by 65536: four full pieces make 262144 and leave 37859.
  // The "end" at the tail shows whether the last, shorter piece arrived in its place.
  request.body = std::string(300'000, 'z') + "end";
  request.chunkBytes = 65'536;
  EXPECT_EQ(Await(request).body, "300003:end");
}

// A proxy named in the environment must never see a plain-HTTP request:
// the form, a password included, would travel to it in clear text. The
// "proxy" is a listener on loopback that counts every connection.
TEST_F(HttpTest, PlainHttpNeverGoesThroughAProxyFromTheEnvironment) {
  server.On("/api/game/login", [](const ZarvoTest::RecordedRequest&) { return TestReply{200, "{\"code\":1}"}; });
  ZarvoTest::SilentServer proxy;
  const std::string proxyAddress = "127.0.0.1:" + std::to_string(proxy.Port());
  struct Case { const char* variable; std::string value; };
  const Case cases[] = {
      {"http_proxy", "http://" + proxyAddress},
      {"ALL_PROXY", "http://" + proxyAddress},
      {"all_proxy", "socks5h://" + proxyAddress},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each case puts the environment back before the next one changes
    // it.
    ScopedEnvironment environment;
    // The no_proxy names are cleared too, as an exemption left in the developer's shell could keep
    // the proxy out of use and let the test pass without proving anything.
    for (const char* name : {"http_proxy", "ALL_PROXY", "all_proxy", "no_proxy", "NO_PROXY"}) environment.Unset(name);
    environment.Set(c.variable, c.value);
    HttpResponse r = Await(HttpRequest::PostForm(server.BaseUrl() + "/api/game/login", {{"loginPw", "s3cret"}}));
    EXPECT_EQ(r.result, HttpResult::Success) << c.variable << ": " << r.error;
    EXPECT_EQ(r.body, "{\"code\":1}") << c.variable;
  }
  // One hit for each of the three cases: each request went straight to the server.
  EXPECT_EQ(server.Hits("/api/game/login"), 3);
  EXPECT_EQ(proxy.Connections(), 0);
}

// Two bytes each tenth of a second never trips the stall limit; the
// deadline on the whole transfer ends it.
TEST_F(HttpTest, ATricklingServerIsCutOffAtTheDeadline) {
  server.Misbehave(Misbehaviour::Trickle);
  HttpRequest request = HttpRequest::PostForm(server.BaseUrl() + "/api/game/login", {});
  request.deadlineSeconds = 1;
  HttpResponse r = Await(request);
  EXPECT_EQ(r.result, HttpResult::ConnectionError);
  EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
  // The bytes that trickled in before the deadline are dropped, not handed back as a short body.
  EXPECT_EQ(r.body, "");
  server.Release();
}

TEST_F(HttpTest, AnAnswerPastTheCapFailsAndKeepsNothing) {
  server.On("/exact", [](const ZarvoTest::RecordedRequest&) { return TestReply{200, std::string(100'000, 'x')}; });
  server.On("/long", [](const ZarvoTest::RecordedRequest&) { return TestReply{200, std::string(100'001, 'x')}; });
  struct Case { const char* name; std::string path; Misbehaviour how; HttpResult result; std::size_t bodySize; const char* error; };
  // The number in this text is the maxAnswerBytes set in the loop, so the two must change
  // together.
  const char* tooLarge = "the answer is larger than 100000 bytes";
  const Case cases[] = {
      {"exactly the cap", "/exact", Misbehaviour::None, HttpResult::Success, 100'000, ""},
      {"one byte past the cap, length announced", "/long", Misbehaviour::None, HttpResult::ConnectionError, 0, tooLarge},
      {"no length and no end", "/endless", Misbehaviour::EndlessAnswer, HttpResult::ConnectionError, 0, tooLarge},
      {"270 KB of header lines", "/exact", Misbehaviour::ManyHeaders, HttpResult::ConnectionError, 0,
       "the answer's headers are larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    // Set for every case, so that None also clears the fault of the case before.
    server.Misbehave(c.how);
    HttpRequest request = HttpRequest::PostForm(server.BaseUrl() + c.path, {});
    request.maxAnswerBytes = 100'000;
    HttpResponse r = Await(request);
    EXPECT_EQ(r.result, c.result) << c.name << ": " << r.error;
    // A failed answer keeps no part of its body, even when some of it had arrived. The cap itself
    // is allowed: 100000 bytes pass and 100001 fail.
    EXPECT_EQ(r.body.size(), c.bodySize) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
  server.Release();
}

} // namespace
