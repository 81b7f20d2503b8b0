#include "server/PlatformServer.h"

#include "server/ConnectionGate.h"
#include "server/ListenAddress.h"
#include "server/PlatformApi.h"
#include "server/PlatformStore.h"
#include "server/RequestHost.h"
#include "server/ServerTexts.h"
#include "server/TeacherDashboard.h"
#include "server/TlsPolicy.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace ZarvoPlatform {

namespace {

constexpr std::string_view kApiPrefix = "/api/";

std::string_view StatusMessage(int status) {
  switch (status) {
  case 404: return "요청한 경로가 없습니다.";
  case 413:
  case 431: return "요청이 너무 큽니다.";
  case 421: return "이 서버의 주소가 아닙니다.";
  case 500: return "서버 오류가 발생했습니다.";
  default: return "요청을 처리할 수 없습니다.";
  }
}

// Answers after which what is left of the request on the connection cannot
// be read as a next one (its body was refused unread, or it was no HTTP).
bool EndsTheConnection(const httplib::Response& response) {
  switch (response.status) {
  case 400:
  case 408:
  case 413:
  case 414:
  case 415:
  case 431: return true;
  default: return response.get_header_value("Connection") == "close";
  }
}

// Set by the logger, which httplib calls once an answer is written, and
// read by the worker that wrote it.
thread_local bool tEndsTheConnection = false;
// The stream a worker is answering on, so that a refusal can say which limit it met.
thread_local const GuardedStream* tAnswering = nullptr;

int RefusalStatus(int status) {
  if (!tAnswering) return status;
  switch (tAnswering->WhyFaulted()) {
  case GuardedStream::Fault::HeadTooLarge: return 431;
  case GuardedStream::Fault::BodyTooLarge: return 413;
  case GuardedStream::Fault::Deadline: return 408;
  default: return status;
  }
}

// httplib's accepting thread hands each socket to the gate at once.
class AdmitAtOnce final : public httplib::TaskQueue {
public:
  void enqueue(std::function<void()> admit) override { admit(); }
  void shutdown() override {}
};

// httplib's server (plain or TLS) with its connections kept by the gate:
// httplib parses and routes one request at a time on the gate's stream,
// and never holds a thread for a connection.
class AnswersOneRequest {
public:
  virtual ~AnswersOneRequest() = default;
  virtual ConnectionGate::AfterAnswer AnswerOne(GuardedStream& stream, bool last) = 0;
  ConnectionGate* gate = nullptr;
};

template <class Base>
class GatedHttp final : public Base, public AnswersOneRequest {
public:
  using Base::Base;

  ConnectionGate::AfterAnswer AnswerOne(GuardedStream& stream, bool last) override {
    using After = ConnectionGate::AfterAnswer;
    tEndsTheConnection = false;
    tAnswering = &stream;
    bool closedByGame = false;
    bool written = this->process_request(stream, last, closedByGame, nullptr);
    tAnswering = nullptr;
    if (!written || stream.WhyFaulted() == GuardedStream::Fault::Closed) return After::Close;
    if (stream.Faulted() || tEndsTheConnection) return After::Linger;
    return closedByGame ? After::Close : After::Wait;
  }

private:
  bool process_and_close_socket(socket_t socket) override {
    gate->Admit(socket);
    return true;
  }
};

// The value of one cookie of the request's Cookie header.
std::string CookieValue(const httplib::Request& request, std::string_view name) {
  const std::string all = request.get_header_value("Cookie");
  std::string_view header = all;
  while (!header.empty()) {
    std::size_t end = header.find(';');
    std::string_view pair = header.substr(0, end);
    header = end == std::string_view::npos ? std::string_view() : header.substr(end + 1);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
      return std::string(pair.substr(name.size() + 1));
  }
  return {};
}

// What every answer of the dashboard carries: its own script and style only,
// no framing by other pages, nothing cached or told to other sites.
void DashboardHeaders(httplib::Response& response) {
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
                      "form-action 'self'; frame-ancestors 'none'; base-uri 'none'");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("X-Frame-Options", "DENY");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("Cache-Control", "no-store");
}

// A fixed message in the language the request asks for.
std::string Said(const httplib::Request& request, std::string_view message) {
  return SayIn(AnswerLanguage(request.get_header_value("Accept-Language")), message);
}

// The form as the body carries it. Values in the URL's query are never
// read: a password there ends up in proxy and server logs, and a query
// value must not override what the body says.
Form BodyForm(const httplib::Request& request) {
  Form form;
  if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
    httplib::detail::parse_query_text(request.body, form);
  return form;
}

} // namespace

PlatformServer::PlatformServer(PlatformOptions options) : _options(std::move(options)) {}

PlatformServer::~PlatformServer() { Stop(); }

ServerStart PlatformServer::Refuse(std::string error) {
  _options.log("zarvo-platform: " + error);
  _gate.reset();
  _http.reset();
  _dashboard.reset();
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
    _store = std::make_unique<PlatformStore>(_options.databasePath, _options.guest);
  } catch (const std::exception& failure) {
    return Refuse(failure.what());
  }
  _api = std::make_unique<PlatformApi>(*_store, _options);
  _dashboard = std::make_unique<TeacherDashboard>(*_store, _options);

  SSL_CTX* tlsContext = nullptr;
  if (tls) {
    auto secure = std::make_unique<GatedHttp<httplib::SSLServer>>(_options.tlsCertificate.c_str(),
                                                                  _options.tlsPrivateKey.c_str());
    if (!secure->is_valid()) return Refuse("cannot read the TLS certificate or its private key");
    tlsContext = secure->ssl_context();
    if (!UseModernTls(tlsContext)) return Refuse("OpenSSL refuses the server's TLS settings");
    _http = std::move(secure);
  } else {
    _http = std::make_unique<GatedHttp<httplib::Server>>();
  }
  Route();
  _gate = std::make_unique<ConnectionGate>(
      _options.http, tlsContext,
      [answers = dynamic_cast<AnswersOneRequest*>(_http.get())](GuardedStream& stream, bool last) {
        return answers->AnswerOne(stream, last);
      },
      [this] { return BusyAnswer(); });
  dynamic_cast<AnswersOneRequest&>(*_http).gate = _gate.get();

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
  _gate->Start();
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
  _http->new_task_queue = [] { return new AdmitAtOnce(); };
  const HttpLimits& limits = _options.http;
  _http->set_payload_max_length(limits.maxBodyBytes);
  // Only told to the game in the Keep-Alive header; the gate keeps both.
  _http->set_keep_alive_max_count(limits.keepAliveRequests);
  _http->set_keep_alive_timeout(
      std::max<time_t>(1, std::chrono::duration_cast<std::chrono::seconds>(limits.idleKeepAlive).count()));
  // An answer goes out as headers and body in two writes; without this the
  // body waits for the game's delayed acknowledgement (about 40 ms).
  _http->set_tcp_nodelay(true);
  // Before any route runs: the game sends plain forms, and a packed body
  // would be unpacked whole by httplib, past every cap, so it is refused
  // before its body is read; and a name pointed at this machine by someone
  // else's web page is refused.
  _http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    std::string encoding = request.get_header_value("Content-Encoding");
    if (!encoding.empty() && encoding != "identity") {
      response.status = 415;
      return httplib::Server::HandlerResponse::Handled;
    }
    bool tls = !_options.tlsCertificate.empty();
    if (ServedHost(request.get_header_value("Host"), _options.listenHost, _options.hostName, tls))
      return httplib::Server::HandlerResponse::Unhandled;
    response.status = 421;
    nlohmann::json body = PlatformApi::ErrorBody(421, request.path, Said(request, StatusMessage(421)), _options.now());
    response.set_content(PlatformApi::AnswerText(body), "application/json; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  });
  _http->set_logger([](const httplib::Request&, const httplib::Response& response) {
    tEndsTheConnection = EndsTheConnection(response);
  });
  auto dashboard = [this](const httplib::Request& request, httplib::Response& response) {
    DashboardRequest asked;
    asked.method = request.method;
    asked.path = request.path.substr(kTeacherPrefix.size());
    asked.form = request.method == "GET" ? Form(request.params.begin(), request.params.end()) : BodyForm(request);
    asked.cookie = CookieValue(request, kTeacherCookie);
    asked.csrfToken = request.get_header_value("X-CSRF-Token");
    asked.clientAddress = request.remote_addr;
    asked.language = AnswerLanguage(request.get_header_value("Accept-Language"));
    DashboardAnswer answer = _dashboard->Handle(asked);
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    DashboardHeaders(response);
    response.set_content(std::move(answer.body), answer.contentType);
  };
  _http->Get("/teacher", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/teacher/");
  });
  _http->Get("/teacher/.*", dashboard);
  _http->Post("/teacher/.*", dashboard);
  _http->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::string_view path = request.path;
    const std::string language = AnswerLanguage(request.get_header_value("Accept-Language"));
    ApiAnswer answer =
        path.starts_with(kApiPrefix)
            ? _api->Handle(path.substr(kApiPrefix.size()), BodyForm(request), request.remote_addr, language)
            : ApiAnswer{404, PlatformApi::ErrorBody(404, path, SayIn(language, StatusMessage(404)), _options.now())};
    response.status = answer.httpStatus;
    response.set_content(PlatformApi::AnswerText(answer.body), "application/json; charset=utf-8");
  });
  // Whatever httplib refuses by itself (an unknown method, a body too
  // large, a bad request line) still answers in the API's shape.
  httplib::Server::HandlerWithResponse inShape = [this](const httplib::Request& request,
                                                        httplib::Response& response) {
    response.status = RefusalStatus(response.status);
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    nlohmann::json body = PlatformApi::ErrorBody(
        response.status, request.path, Said(request, StatusMessage(response.status)), _options.now());
    response.set_content(PlatformApi::AnswerText(body), "application/json; charset=utf-8");
    return httplib::Server::HandlerResponse::Handled;
  };
  _http->set_error_handler(inShape);
}

void PlatformServer::Stop() {
  if (!_http) return;
  _http->stop();
  if (_listener.joinable()) _listener.join();
  // Idle and unfinished connections close at once; whole requests are answered.
  if (_gate) _gate->Stop();
  _gate.reset();
  _http.reset();
  _dashboard.reset();
  _api.reset();
  _store.reset();
  _options.log("zarvo-platform: stopped");
}

std::string PlatformServer::BusyAnswer() const {
  std::string body = PlatformApi::AnswerText(PlatformApi::ErrorBody(503, "", StatusMessage(503), _options.now()));
  return "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string PlatformServer::BaseUrl() const {
  bool tls = !_options.tlsCertificate.empty();
  bool v6 = _options.listenHost.find(':') != std::string::npos;
  std::string host = v6 ? "[" + _options.listenHost + "]" : _options.listenHost;
  return std::string(tls ? "https://" : "http://") + host + ":" + std::to_string(_port);
}

} // namespace ZarvoPlatform
