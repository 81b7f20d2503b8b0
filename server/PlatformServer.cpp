#include "server/PlatformServer.h"

#include "server/ListenAddress.h"
#include "server/PlatformApi.h"
#include "server/PlatformStore.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <vector>

namespace ZarvoPlatform {

namespace {

// Enough workers that fifty pupils' games, each holding a kept-alive
// connection, never wait for one another.
constexpr std::size_t kWorkerThreads = 64;
// httplib itself refuses URL-encoded forms over 8 KB (a full progress
// document is under 2 KB encoded); this caps every other kind of body.
constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;
constexpr std::size_t kKeepAliveRequests = 1000;
// A game reports once a minute, so a connection idle for a second is let go.
// httplib counts this in whole seconds and gives a new connection as long
// for its first request: 0 would drop the requests of slow games.
constexpr time_t kKeepAliveSeconds = 1;
constexpr std::string_view kApiPrefix = "/api/";

std::string_view StatusMessage(int status) {
  switch (status) {
  case 404: return "요청한 경로가 없습니다.";
  case 413: return "요청이 너무 큽니다.";
  case 500: return "서버 오류가 발생했습니다.";
  default: return "요청을 처리할 수 없습니다.";
  }
}

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

int LocalPort(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  return ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? PortOf(address) : -1;
}

int PeerPort(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  return ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? PortOf(address) : -1;
}

// The connections this server accepted: the process's sockets whose own end
// is the server's port, bar the listening one. Linux lists a process's open
// descriptors in /proc/self/fd.
std::vector<int> AcceptedConnections(int port) {
  std::vector<int> sockets;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure)) {
    const std::string name = entry.path().filename().string();
    int socket = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc{}) continue;
    if (LocalPort(socket) != port) continue;
    int listening = 0;
    socklen_t size = sizeof listening;
    if (::getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && !listening) {
      sockets.push_back(socket);
    }
  }
  return sockets;
}

} // namespace

PlatformServer::PlatformServer(PlatformOptions options) : _options(std::move(options)) {}

PlatformServer::~PlatformServer() { Stop(); }

ServerStart PlatformServer::Refuse(std::string error) {
  _options.log("zarvo-platform: " + error);
  _http.reset();
  _api.reset();
  _store.reset();
  return ServerStart{false, std::move(error)};
}

ServerStart PlatformServer::Start() {
  if (_http) return ServerStart{false, "the server is already running"};
  _socket = -1;
  bool tls = !_options.tlsCertificate.empty() || !_options.tlsPrivateKey.empty();
  if (tls && (_options.tlsCertificate.empty() || _options.tlsPrivateKey.empty()))
    return Refuse("HTTPS needs both a certificate and its private key");
  if (!tls && !_options.insecureLan && !IsLoopbackHost(_options.listenHost))
    return Refuse("refusing plain HTTP on " + _options.listenHost +
                  ": give a TLS certificate and key, or allow it on a trusted network with --insecure-lan");
  try {
    std::filesystem::path database(_options.databasePath);
    if (database.has_parent_path()) std::filesystem::create_directories(database.parent_path());
    _store = std::make_unique<PlatformStore>(_options.databasePath, _options.guest);
  } catch (const std::exception& failure) {
    return Refuse(failure.what());
  }
  _api = std::make_unique<PlatformApi>(*_store, _options);

  if (tls) {
    auto secure = std::make_unique<httplib::SSLServer>(_options.tlsCertificate.c_str(), _options.tlsPrivateKey.c_str());
    if (!secure->is_valid()) return Refuse("cannot read the TLS certificate or its private key");
    _http = std::move(secure);
  } else {
    _http = std::make_unique<httplib::Server>();
  }
  Route();

  if (_options.port == 0) {
    _port = _http->bind_to_any_port(_options.listenHost);
  } else {
    _port = _http->bind_to_port(_options.listenHost, _options.port) ? _options.port : -1;
  }
  // httplib listens with a backlog of 5: a class whose games connect in
  // the same moment would overflow it and lose requests. Linux takes a
  // second listen() on the bound socket as the new backlog.
  if (_port >= 0 && _socket >= 0) ::listen(_socket, SOMAXCONN);
  if (_port < 0) {
    _port = 0;
    return Refuse("cannot listen on " + _options.listenHost + ":" + std::to_string(_options.port));
  }
  // The socket already accepts connections; the worker only starts taking them.
  _listenerDone = false;
  _listener = std::thread([this] {
    _http->listen_after_bind();
    _listenerDone = true;
  });
  // httplib's stop() does nothing until its loop runs; a Stop right after
  // Start would otherwise leave the loop running forever.
  while (!_http->is_running() && !_listenerDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  _options.log("zarvo-platform: listening on " + BaseUrl());
  return ServerStart{true, {}};
}

void PlatformServer::Route() {
  // Only SO_REUSEADDR, so a restart can take its port back at once;
  // never SO_REUSEPORT, which would let a second server share the port.
  _http->set_socket_options([this](int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    _socket = socket;
  });
  _http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  _http->set_payload_max_length(kMaxBodyBytes);
  _http->set_keep_alive_max_count(kKeepAliveRequests);
  _http->set_keep_alive_timeout(kKeepAliveSeconds);
  // An answer goes out as headers and body in two writes; without this the
  // body waits for the game's delayed acknowledgement (about 40 ms).
  _http->set_tcp_nodelay(true);
  // From a request read to its answer written (httplib logs an answer once
  // it is sent), the connection is answering and Stop leaves it alone.
  _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
    std::lock_guard hold(_answeringLock);
    _answering.insert(request.remote_port);
    return httplib::Server::HandlerResponse::Unhandled;
  });
  _http->set_logger([this](const httplib::Request& request, const httplib::Response&) {
    std::lock_guard hold(_answeringLock);
    if (auto found = _answering.find(request.remote_port); found != _answering.end()) _answering.erase(found);
  });
  _http->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::string_view path = request.path;
    ApiAnswer answer = path.starts_with(kApiPrefix)
                           ? _api->Handle(path.substr(kApiPrefix.size()), request.params)
                           : ApiAnswer{404, PlatformApi::ErrorBody(404, path, StatusMessage(404), _options.now())};
    response.status = answer.httpStatus;
    response.set_content(PlatformApi::AnswerText(answer.body), "application/json; charset=utf-8");
  });
  // Whatever httplib refuses by itself (an unknown method, a body too
  // large, a bad request line) still answers in the API's shape.
  httplib::Server::HandlerWithResponse inShape = [this](const httplib::Request& request,
                                                        httplib::Response& response) {
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    nlohmann::json body = PlatformApi::ErrorBody(response.status, request.path, StatusMessage(response.status),
                                                 _options.now());
    response.set_content(PlatformApi::AnswerText(body), "application/json; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  };
  _http->set_error_handler(inShape);
}

void PlatformServer::Stop() {
  if (!_http) return;
  _http->stop();
  // Until the listener's workers are done, connections it accepted may
  // still be waiting for a next request.
  while (!_listenerDone) {
    EndIdleConnections();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (_listener.joinable()) _listener.join();
  _http.reset();
  _api.reset();
  _store.reset();
  _options.log("zarvo-platform: stopped");
}

// httplib's stop lets every worker finish its connection, and a worker on
// an idle kept-alive connection waits out the keep-alive second for a next
// request that never comes. Shutting the reading side of such a connection
// ends that wait at once. Not so for one that is answering: httplib takes a
// connection it cannot read from as closed by the game and would not send
// the answer.
void PlatformServer::EndIdleConnections() {
  std::lock_guard hold(_answeringLock);
  for (int socket : AcceptedConnections(_port)) {
    if (!_answering.contains(PeerPort(socket))) ::shutdown(socket, SHUT_RD);
  }
}

std::string PlatformServer::BaseUrl() const {
  bool tls = !_options.tlsCertificate.empty();
  bool v6 = _options.listenHost.find(':') != std::string::npos;
  std::string host = v6 ? "[" + _options.listenHost + "]" : _options.listenHost;
  return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(_port);
}

} // namespace ZarvoPlatform
