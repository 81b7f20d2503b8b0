#pragma once
// Real servers on 127.0.0.1 for tests, each on a free port of its own.
// TestHttpServer records every request and answers each path with a handler,
// or misbehaves on command the way a school's server may: headers and then
// nothing, HTTP 500, a body that is not JSON, an answer trickled two bytes
// at a time, an answer that never ends. SilentServer accepts
// connections and never answers, until it is killed.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/http/HttpTypes.h"

namespace httplib { class Server; }

namespace ZarvoTest {

enum class Misbehaviour {
  None,
  StallAfterHeaders,
  Http500,
  NotJson,
  Trickle,       // two bytes each tenth of a second, until released
  EndlessAnswer,  // 64 KiB chunks as fast as the client reads, until released
  ManyHeaders     // 10,000 header lines of 27 bytes before a short body
};

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string query;
  std::string body;
  Corvel::HttpForm form;
  Corvel::HttpHeaders headers;
  std::string Field(const std::string& name) const;  // "" when absent
};

struct TestReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

class TestHttpServer {
public:
  using Handler = std::function<TestReply(const RecordedRequest&)>;

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string BaseUrl() const;
  int Port() const { return _port; }

  // Answers `path` (exact, with the leading "/"); other paths get 404.
  void On(const std::string& path, Handler handler);
  // Every path misbehaves this way from now on (None: back to handlers).
  void Misbehave(Misbehaviour how);
  // Lets stalled, trickling and endless answers end (they then close
  // without the rest).
  void Release();
  void Stop();

  std::vector<RecordedRequest> Requests(const std::string& path = "") const;
  int Hits(const std::string& path = "") const;
  // Requests that arrived and have not been answered yet (stalled ones).
  int Waiting() const { return _waiting.load(); }

private:
  void Handle(const RecordedRequest& request, void* response);
  bool WaitForRelease();
  // Waits up to `ms` for Release(); true once released.
  bool ReleasedWithin(int ms);

  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  mutable std::mutex _mutex;
  std::condition_variable _released;
  bool _release = false;
  Misbehaviour _how = Misbehaviour::None;
  std::map<std::string, Handler> _handlers;
  std::vector<RecordedRequest> _requests;
  std::atomic<int> _waiting{0};
};

// Accepts every connection, reads what comes and never answers. Kill()
// closes the connections, the way a server process that dies mid-request
// leaves its clients.
class SilentServer {
public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  std::string BaseUrl() const;
  int Port() const { return _port; }
  // Connections accepted so far.
  int Connections() const { return _accepted.load(); }
  void Kill();

private:
  int _listen = -1;
  int _port = 0;
  std::atomic<int> _accepted{0};
  std::atomic<bool> _stop{false};
  std::mutex _mutex;
  std::vector<int> _clients;
  std::thread _thread;
};

// A loopback address where nothing listens: connections are refused.
std::string RefusingUrl();

} // namespace ZarvoTest
