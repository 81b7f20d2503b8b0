#pragma once
// The platform's API over HTTP or HTTPS, on worker threads of its own. The
// game starts one in-process on a free loopback port when no school server
// is configured; zarvo-platform serve runs the same class for a school.
//
//   PlatformServer server(options);          // options.port = 0: any free port
//   if (auto started = server.Start(); !started.ok) log(started.error);
//   settings.serverUrl = server.BaseUrl();   // "http://127.0.0.1:40123"
//   server.Stop();                           // also done by the destructor
#include "server/PlatformOptions.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace ZarvoPlatform {

class ConnectionGate;
class PlatformApi;
class TeacherDashboard;
class PlatformStore;

struct ServerStart {
  bool ok = false;
  std::string error;
};

class PlatformServer {
public:
  explicit PlatformServer(PlatformOptions options);
  ~PlatformServer();
  PlatformServer(const PlatformServer&) = delete;
  PlatformServer& operator=(const PlatformServer&) = delete;

  // Opens the database and starts answering. Plain HTTP on an address other
  // than loopback is refused unless the options allow it.
  ServerStart Start();
  // Stops listening, finishes the requests in flight and joins the workers.
  void Stop();

  int Port() const { return _port; }
  // Scheme, host and port, without a trailing slash; the game adds "/api/".
  std::string BaseUrl() const;
  // The server's own storage (valid between Start and Stop).
  PlatformStore& Store() { return *_store; }

private:
  ServerStart Refuse(std::string error);
  void Route();
  std::string BusyAnswer() const;

  PlatformOptions _options;
  std::unique_ptr<PlatformStore> _store;
  std::unique_ptr<PlatformApi> _api;
  std::unique_ptr<TeacherDashboard> _dashboard;
  std::unique_ptr<httplib::Server> _http;
  std::thread _listener;
  std::atomic<bool> _listenerDone = false;
  int _port = 0;
  int _socket = -1; // the listening socket, once bound
  std::unique_ptr<ConnectionGate> _gate;
};

} // namespace ZarvoPlatform
