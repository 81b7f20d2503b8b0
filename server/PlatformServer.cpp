#include "server/PlatformServer.h"

#include "server/ListenAddress.h"
#include "server/PlatformApi.h"
#include "server/PlatformStore.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>

namespace ZarvoPlatform {

namespace {

// Enough workers that fifty pupils' games, each holding a kept-alive
// connection, never wait for one another.
constexpr std::size_t kWorkerThreads = 64;
// httplib itself refuses URL-encoded forms over 8 KB (a full progress
// document is under 2 KB encoded); this caps every other kind of body.
constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;
constexpr std::size_t kKeepAliveRequests = 1000;
// httplib's stop waits for every kept-alive connection to idle out, and it
// counts that time in whole seconds: at 1 the game took a second to quit.
// At 0 a connection stays open while its next request follows within the
// 10 ms httplib looks for one, as a class's burst of reports does; a game
// reports once a minute and opens a new loopback connection for that.
constexpr time_t kKeepAliveSeconds = 0;
constexpr std::string_view kApiPrefix = "/api/";

std::string_view StatusMessage(int status) {
  switch (status) {
  case 404: return "요청한 경로가 없습니다.";
  case 413: return "요청이 너무 큽니다.";
  case 500: return "서버 오류가 발생했습니다.";
  default: return "요청을 처리할 수 없습니다.";
  }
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
  if (_listener.joinable()) _listener.join();
  _http.reset();
  _api.reset();
  _store.reset();
  _options.log("zarvo-platform: stopped");
}

std::string PlatformServer::BaseUrl() const {
  bool tls = !_options.tlsCertificate.empty();
  bool v6 = _options.listenHost.find(':') != std::string::npos;
  std::string host = v6 ? "[" + _options.listenHost + "]" : _options.listenHost;
  return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(_port);
}

} // namespace ZarvoPlatform
