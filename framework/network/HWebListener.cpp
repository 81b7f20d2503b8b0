/*
 * Runs a cpp-httplib server on its own thread and answers each request with a status and its name
 * as text. StartHttpListener binds on the calling thread, so a failure can be returned, and only
 * then starts the accept loop. ReadDataGet and ReadDataPost choose the status on the server's
 * worker threads, so state they share with other code needs its own locking.
 */
#include "framework/network/HWebListener.h"

#include <httplib.h>

#include "framework/schedule/HLogger.h"

namespace Halvorn::Network {

HWebListener::HWebListener() = default;

HWebListener::~HWebListener() { Stop(); }

int HWebListener::ReadDataGet(const HListenerContext&) { return 200; }
int HWebListener::ReadDataPost(const HListenerContext&) { return 200; }

std::string HWebListener::StatusName(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "NoContent";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 409: return "Conflict";
    case 500: return "InternalServerError";
    case 501: return "NotImplemented";
    case 503: return "ServiceUnavailable";
    // A status without a name here is sent as its number, such as "418".
    default: return std::to_string(status);
  }
}

bool HWebListener::StartHttpListener(int port, ListenOn where) {
  // A running server must end first, since assigning to a std::thread that is still joinable
  // terminates the program.
  Stop();
  _server = std::make_unique<httplib::Server>();
  // Each answer closes its connection, so a stop never waits on an idle one.
  _server->set_keep_alive_max_count(1);
  // The server takes ownership of the pool and deletes it.
  _server->new_task_queue = [] { return new httplib::ThreadPool(kConnectionLimit); };
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    const HListenerContext ctx{req.method, req.path, req.body};
    // Every method other than POST, PUT and DELETE included, goes to ReadDataGet.
    const int status = req.method == "POST" ? ReadDataPost(ctx) : ReadDataGet(ctx);
    res.status = status;
    res.set_content(StatusName(status), "text/plain; charset=utf-8");
  };
  _server->Get(".*", handle);
  _server->Post(".*", handle);
  _server->Put(".*", handle);
  _server->Delete(".*", handle);
  _server->Patch(".*", handle);
  _server->Options(".*", handle);
  const std::string host = where == ListenOn::Loopback ? "127.0.0.1" : "0.0.0.0";
  // Port 0 lets the system choose; bind_to_any_port returns the chosen port, or a negative number
  // on failure.
  const bool bound = port == 0 ? (_port = _server->bind_to_any_port(host)) > 0 : _server->bind_to_port(host, port);
  if (!bound) {
    HLogger::WriteError("Server Start Fail.");
    HLogger::WriteError("Please check administrator rights or port numbers.");
    HLogger::WriteError("{0}:{1} could not be bound", host, port);
    _server.reset();
    return false;
  }
  if (port != 0) _port = port;
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // A Stop before the accept loop runs would be lost and leave it running.
  while (!_server->is_running()) std::this_thread::yield();
  return true;
}

// The order matters: stop ends the accept loop, the join waits for the thread, and only then may
// the server it uses be destroyed. Repeated calls do nothing. A request handler must not call
// this, as the join would wait for that same handler.
void HWebListener::Stop() {
  if (_server) _server->stop();
  if (_thread.joinable()) _thread.join();
  _server.reset();
}

} // namespace Halvorn::Network
