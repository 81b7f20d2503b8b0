/*
 * Gives tests HTTP peers on the loopback address: a server that records and answers requests, a
 * socket that accepts connections and never replies, and a URL where nothing listens. In
 * TestHttpServer a request is recorded first, then Handle applies the chosen misbehaviour or the
 * handler for its path. The test thread and the server's threads share the handlers, the records
 * and the release flag under one mutex. Release() wakes the answers that are held back, and Stop()
 * depends on it.
 */
#include "support/TestHttpServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "engine/http/FormEncoding.h"

namespace ZarvoTest {

// The first field of that name wins; a missing field and an empty one both give "".
std::string RecordedRequest::Field(const std::string& name) const {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return "";
}

TestHttpServer::TestHttpServer() : _server(std::make_unique<httplib::Server>()) {
  auto route = [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest recorded{req.method, req.path, "", req.body, Corvel::FormDecode(req.body), {}};
    for (const auto& [name, value] : req.headers) recorded.headers.emplace_back(name, value);
    // httplib keeps the parameters in a multimap, so they are joined in name order: "b=2&a=1" is
    // recorded as "a=1&b=2".
    for (const auto& [name, value] : req.params) recorded.query += (recorded.query.empty() ? "" : "&") + name + "=" + value;
    {
      // Recorded before the answer, so a test can see a request whose reply is still stalled. The
      // lock ends here because Handle takes the same mutex.
      std::lock_guard lock(_mutex);
      _requests.push_back(recorded);
    }
    Handle(recorded, &res);
  };
  // The pattern matches every path, so unknown ones are recorded too and get their 404 from
  // Handle.
  _server->Get(".*", route);
  _server->Post(".*", route);
  _server->Put(".*", route);
  _server->Delete(".*", route);
  _server->Patch(".*", route);
  // One request a connection: a kept-alive connection would hold Stop() for
  // the whole keep-alive time.
  _server->set_keep_alive_max_count(1);
  _port = _server->bind_to_any_port("127.0.0.1");
  // Connections queue in the bound socket until the loop accepts them.
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // A stop before the loop runs would be lost and leave the loop running.
  while (!_server->is_running()) std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() { Stop(); }

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void TestHttpServer::On(const std::string& path, Handler handler) {
  std::lock_guard lock(_mutex);
  _handlers[path] = std::move(handler);
}

void TestHttpServer::Misbehave(Misbehaviour how) {
  std::lock_guard lock(_mutex);
  _how = how;
}

void TestHttpServer::Release() {
  {
    std::lock_guard lock(_mutex);
    // Never set back to false: once released, later stalls end at once.
    _release = true;
  }
  _released.notify_all();
}

void TestHttpServer::Stop() {
  // Must come before the join: a request thread parked in WaitForRelease would otherwise keep the
  // listening loop from finishing. A second call, such as the destructor's, finds no thread left
  // to join.
  Release();
  if (_server) _server->stop();
  if (_thread.joinable()) _thread.join();
}

bool TestHttpServer::WaitForRelease() {
  ++_waiting;
  std::unique_lock lock(_mutex);
  _released.wait(lock, [this] { return _release; });
  --_waiting;
  return true;
}

// True once released, false when the time runs out; 0 ms only looks at the flag.
bool TestHttpServer::ReleasedWithin(int ms) {
  std::unique_lock lock(_mutex);
  return _released.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _release; });
}

void TestHttpServer::Handle(const RecordedRequest& request, void* out) {
  auto& res = *static_cast<httplib::Response*>(out);
  Misbehaviour how;
  Handler handler;
  {
    std::lock_guard lock(_mutex);
    how = _how;
    // The handler is copied so that it runs without the lock and may itself call On() or
    // Requests().
    if (auto it = _handlers.find(request.path); it != _handlers.end()) handler = it->second;
  }
  // A misbehaviour comes before any handler: except for None, every case returns without calling
  // it.
  switch (how) {
    case Misbehaviour::StallAfterHeaders:
      res.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
        // One byte: the transfer's rate falls below a byte a second at once.
        sink.write("{", 1);
        WaitForRelease();
        return false;  // closes the connection without the rest
      });
      return;
    case Misbehaviour::Trickle:
      // Always above a byte a second, so only a deadline on the whole
      // transfer ends it.
      res.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
        // Two bytes every 100 ms, about 20 bytes a second, until the client goes away or Release()
        // is called.
        return sink.write("{}", 2) && !ReleasedWithin(100);
      });
      return;
    case Misbehaviour::EndlessAnswer:
      res.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
        static const std::string kChunk(64 * 1024, ' ');
        return sink.write(kChunk.data(), kChunk.size()) && !ReleasedWithin(0);
      });
      return;
    case Misbehaviour::ManyHeaders:
      for (int i = 0; i < 10'000; ++i) res.set_header("X-Filler-" + std::to_string(i), "0123456789");
      res.set_content("{}", "application/json");
      return;
    case Misbehaviour::Http500:
      res.status = 500;
      res.set_content(R"({"timestamp":"2026-01-01T00:00:00","status":500,"error":"Internal Server Error","path":")" +
                          request.path + "\"}",
                      "application/json");
      return;
    case Misbehaviour::NotJson:
      res.set_content("<html>maintenance</html>", "text/html");
      return;
    case Misbehaviour::None: break;
  }
  if (!handler) {
    res.status = 404;
    return;
  }
  TestReply reply = handler(request);
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType);
}

std::vector<RecordedRequest> TestHttpServer::Requests(const std::string& path) const {
  std::lock_guard lock(_mutex);
  // An empty path selects every request. The result is a copy, so it stays valid while the server
  // records more.
  if (path.empty()) return _requests;
  std::vector<RecordedRequest> out;
  for (const auto& r : _requests) {
    if (r.path == path) out.push_back(r);
  }
  return out;
}

int TestHttpServer::Hits(const std::string& path) const { return static_cast<int>(Requests(path).size()); }

SilentServer::SilentServer() {
  _listen = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back below.
  address.sin_port = 0;
  ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(_listen, 64);
  socklen_t length = sizeof address;
  ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] {
    char buffer[4096];
    while (!_stop) {
      // Rebuilt on each pass to take in new clients; the listening socket stays at index 0.
      std::vector<pollfd> fds{{_listen, POLLIN, 0}};
      {
        std::lock_guard lock(_mutex);
        for (int c : _clients) fds.push_back({c, POLLIN, 0});
      }
      // The 20 ms limit lets the loop notice _stop soon even when no socket stirs.
      if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        const int client = ::accept(_listen, nullptr, nullptr);
        if (client >= 0) {
          std::lock_guard lock(_mutex);
          _clients.push_back(client);
          ++_accepted;
        }
      }
      // Read and drop what clients send, so they are never blocked writing.
      for (std::size_t i = 1; i < fds.size(); ++i) {
        if (fds[i].revents & POLLIN) (void)::recv(fds[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
      }
    }
  });
}

SilentServer::~SilentServer() { Kill(); }

std::string SilentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

void SilentServer::Kill() {
  // Only the first call tears down, so a Kill() in the test and the one in the destructor do not
  // close anything twice.
  if (_stop.exchange(true)) return;
  // The thread is joined before the sockets close, so it never polls a closed descriptor, and
  // _clients then needs no lock.
  _thread.join();
  for (int c : _clients) ::close(c);
  _clients.clear();
  ::close(_listen);
}

std::string RefusingUrl() {
  // Bind a port without listening, then let it go: nothing is there.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  // The port is still in the address after the close. Connections are refused only as long as no
  // other process takes that port.
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace ZarvoTest
