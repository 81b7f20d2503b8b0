#pragma once
// A small HTTP listener: every request is answered with the status that
// ReadDataGet (non-POST) or ReadDataPost gives, and the status's name as the
// body ("OK" for 200). It listens on this machine only unless it is told to
// listen on every interface. Requests are handled on worker threads, so the
// overrides must not touch scene objects.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
}

namespace Halvorn::Network {

enum class ListenOn : std::int32_t { Loopback = 0, AllInterfaces = 1 };

// What a handler sees of a request.
struct HListenerContext {
  std::string method;
  std::string path;
  std::string body;
};

class HWebListener {
public:
  static constexpr int kConnectionLimit = 30;

  HWebListener();
  virtual ~HWebListener();
  HWebListener(const HWebListener&) = delete;
  HWebListener& operator=(const HWebListener&) = delete;

  // Port 0 picks a free one (Port() tells which). False, with log lines,
  // when the port cannot be had.
  bool StartHttpListener(int port, ListenOn where = ListenOn::Loopback);
  void Stop();
  int Port() const { return _port; }

  virtual int ReadDataGet(const HListenerContext& ctx);
  virtual int ReadDataPost(const HListenerContext& ctx);

  // "OK", "NotFound", …: the body of an answer with that status.
  static std::string StatusName(int status);

private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
};

} // namespace Halvorn::Network
