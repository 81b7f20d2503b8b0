#include "server/ConnectionGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace ZarvoPlatform {

namespace {

// How often the wait loop looks for overdue connections.
constexpr int kSweepMilliseconds = 50;
constexpr int kEventsPerWait = 64;
// A refused request's unread rest is read and dropped for a while before
// the connection closes: closing with bytes unread would reset it, and the
// game would lose the answer that says why it was refused.
constexpr std::chrono::seconds kLingerTime{2};
constexpr std::size_t kLingerBytes = 16 * 1024 * 1024;

std::string PeerAddress(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  else if (address.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  return text;
}

// The value of a header in a head already lowered to small letters, or
// empty when the head has none.
std::string_view HeaderValue(std::string_view head, std::string_view name) {
  std::string key(1, '\n');
  key.append(name).push_back(':');
  std::size_t at = head.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = head.substr(at + key.size());
  rest = rest.substr(0, rest.find('\r'));
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return rest;
}

// How many bytes a whole request needs given its head (request line and
// headers up to the empty line): the head, plus the body when its length
// is known. Zero when the body cannot be waited for here: it is chunked,
// or the game waits for a "100 Continue" before sending it, or it is over
// the cap anyway (a worker then refuses it at once).
std::size_t WholeRequestBytes(std::string_view rawHead, std::size_t maxBodyBytes) {
  std::string head(rawHead);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!HeaderValue(head, "transfer-encoding").empty() || !HeaderValue(head, "expect").empty()) return 0;
  std::string_view length = HeaderValue(head, "content-length");
  std::size_t body = 0;
  if (!length.empty()) {
    auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), body);
    if (error != std::errc{} || body > maxBodyBytes) return 0;
  }
  return rawHead.size() + body;
}

} // namespace

struct ConnectionGate::Connection {
  Connection(int socket, SSL* tls, std::string from, const HttpLimits& limits, const std::atomic<bool>& stopping)
      : address(std::move(from)), stream(socket, tls, limits, stopping), tls(tls != nullptr) {}

  std::string address;
  GuardedStream stream;
  bool tls;
  bool waiting = true;       // in the epoll set (else with a worker)
  bool requestBegun = true;  // a new connection owes its first request
  bool lingering = false;    // answered and shut for writing; its rest is dropped
  std::size_t dropped = 0;
  Clock::time_point deadline;
  std::size_t answered = 0;
};

ConnectionGate::ConnectionGate(const HttpLimits& limits, SSL_CTX* tls, AnswerOne answerOne, BusyAnswer busyAnswer)
    : _limits(limits), _tls(tls), _answerOne(std::move(answerOne)), _busyAnswer(std::move(busyAnswer)) {}

ConnectionGate::~ConnectionGate() { Stop(); }

void ConnectionGate::Start() {
  _epoll = ::epoll_create1(EPOLL_CLOEXEC);
  _wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  epoll_event wake{};
  wake.events = EPOLLIN;
  wake.data.ptr = nullptr;
  ::epoll_ctl(_epoll, EPOLL_CTL_ADD, _wake, &wake);
  _stopping = false;
  _streamsStop = false;
  _waiter = std::thread([this] { WaitLoop(); });
  for (std::size_t i = 0; i < std::max<std::size_t>(_limits.workerThreads, 1); ++i)
    _workers.emplace_back([this] { WorkLoop(); });
}

void ConnectionGate::Admit(int socket) {
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  int yes = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  std::string address = PeerAddress(socket);
  std::unique_lock hold(_lock);
  if (_stopping || _connections.size() >= _limits.maxConnections ||
      _perAddress[address] >= _limits.connectionsPerAddress) {
    hold.unlock();
    // Told rather than dropped, so a game can say the server is busy.
    std::string busy = _busyAnswer();
    ::send(socket, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
    return;
  }
  SSL* tls = nullptr;
  if (_tls) {
    tls = SSL_new(_tls);
    if (!tls || SSL_set_fd(tls, socket) != 1) { // never plain HTTP on the HTTPS port
      SSL_free(tls);
      ::close(socket);
      return;
    }
  }
  auto connection = std::make_unique<Connection>(socket, tls, address, _limits, _streamsStop);
  connection->deadline = Clock::now() + _limits.requestDeadline;
  ++_perAddress[address];
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  event.data.ptr = connection.get();
  ::epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event);
  _connections.emplace(socket, std::move(connection));
}

// Takes what a waiting connection has sent (decrypted, under TLS) and
// tells whether its request is whole, so that the worker reads it at once.
ConnectionGate::Arrival ConnectionGate::Arrived(Connection& connection) {
  if (!connection.stream.TakeAvailable(_limits.maxHeadBytes + _limits.maxBodyBytes + 1)) return Arrival::Gone;
  std::string_view bytes = connection.stream.Taken();
  if (bytes.empty()) return Arrival::NotYet;
  if (!connection.requestBegun) {
    // The first byte of a kept-alive connection's next request starts its clock.
    std::lock_guard hold(_lock);
    connection.requestBegun = true;
    connection.deadline = Clock::now() + _limits.requestDeadline;
  }
  std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string_view::npos || headEnd + 4 > _limits.maxHeadBytes)
    return bytes.size() >= _limits.maxHeadBytes ? Arrival::Whole : Arrival::NotYet; // too long: refused at once
  std::size_t whole = WholeRequestBytes(bytes.substr(0, headEnd + 4), _limits.maxBodyBytes);
  return bytes.size() >= whole ? Arrival::Whole : Arrival::NotYet;
}

void ConnectionGate::WaitLoop() {
  epoll_event events[kEventsPerWait];
  for (;;) {
    int count = ::epoll_wait(_epoll, events, kEventsPerWait, kSweepMilliseconds);
    {
      std::lock_guard hold(_lock);
      if (_stopping) break;
    }
    for (int i = 0; i < count; ++i) {
      auto* connection = static_cast<Connection*>(events[i].data.ptr);
      if (!connection) continue; // the wake-up
      if (connection->lingering) {
        Drain(*connection);
        continue;
      }
      switch (Arrived(*connection)) {
      case Arrival::NotYet: break;
      case Arrival::Gone: Close(*connection); break;
      case Arrival::Whole: {
        std::lock_guard hold(_lock);
        ::epoll_ctl(_epoll, EPOLL_CTL_DEL, connection->stream.socket(), nullptr);
        connection->waiting = false;
        _ready.push_back(connection);
        _readyChanged.notify_one();
        break;
      }
      }
    }
    CloseOverdue();
  }
  // Stopping: nobody is owed an answer on a waiting connection.
  std::vector<Connection*> waiting;
  {
    std::lock_guard hold(_lock);
    for (auto& [socket, connection] : _connections)
      if (connection->waiting) waiting.push_back(connection.get());
  }
  for (Connection* connection : waiting) Close(*connection);
}

// A request not whole by its deadline, or a kept-alive connection idle
// past its time, is let go.
void ConnectionGate::CloseOverdue() {
  Clock::time_point now = Clock::now();
  std::vector<Connection*> overdue;
  {
    std::lock_guard hold(_lock);
    for (auto& [socket, connection] : _connections)
      if (connection->waiting && now >= connection->deadline) overdue.push_back(connection.get());
  }
  for (Connection* connection : overdue) Close(*connection);
}

void ConnectionGate::WorkLoop() {
  for (;;) {
    Connection* connection = nullptr;
    {
      std::unique_lock hold(_lock);
      _readyChanged.wait(hold, [this] { return _stopping || !_ready.empty(); });
      if (_ready.empty()) return; // stopping, and every whole request answered
      connection = _ready.front();
      _ready.pop_front();
    }
    Serve(*connection);
  }
}

// Answers the connection's request, and any next one it already sent, then
// gives the connection back to wait.
void ConnectionGate::Serve(Connection& connection) {
  for (;;) {
    connection.stream.BeginRequest(connection.deadline);
    bool stopping = false;
    {
      std::lock_guard hold(_lock);
      stopping = _stopping;
    }
    bool last = ++connection.answered >= _limits.keepAliveRequests || stopping;
    AfterAnswer after = _answerOne(connection.stream, last);
    if (after == AfterAnswer::Linger && !connection.tls) return Linger(connection);
    if (after != AfterAnswer::Wait || last) return Close(connection);
    if (!connection.stream.HasBuffered()) return Wait(connection);
    connection.deadline = Clock::now() + _limits.requestDeadline;
  }
}

void ConnectionGate::Wait(Connection& connection) {
  std::unique_lock hold(_lock);
  if (_stopping) {
    hold.unlock();
    return Close(connection);
  }
  connection.waiting = true;
  connection.requestBegun = false;
  connection.deadline = Clock::now() + _limits.idleKeepAlive;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  event.data.ptr = &connection;
  // Bytes that came while the worker answered are reported at once.
  ::epoll_ctl(_epoll, EPOLL_CTL_ADD, connection.stream.socket(), &event);
}

void ConnectionGate::Linger(Connection& connection) {
  ::shutdown(connection.stream.socket(), SHUT_WR); // the answer goes out with the end of the stream
  std::unique_lock hold(_lock);
  if (_stopping) {
    hold.unlock();
    return Close(connection);
  }
  connection.waiting = true;
  connection.lingering = true;
  connection.deadline = Clock::now() + kLingerTime;
  epoll_event event{};
  event.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  event.data.ptr = &connection;
  ::epoll_ctl(_epoll, EPOLL_CTL_ADD, connection.stream.socket(), &event);
}

void ConnectionGate::Drain(Connection& connection) {
  static thread_local std::vector<char> dropped(64 * 1024);
  for (;;) {
    ssize_t got = ::recv(connection.stream.socket(), dropped.data(), dropped.size(), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (got <= 0) return Close(connection); // the game read its answer and closed
    connection.dropped += static_cast<std::size_t>(got);
    if (connection.dropped > kLingerBytes) return Close(connection);
  }
}

void ConnectionGate::Close(Connection& connection) {
  std::unique_ptr<Connection> closing;
  {
    std::lock_guard hold(_lock);
    int socket = connection.stream.socket();
    if (connection.waiting) ::epoll_ctl(_epoll, EPOLL_CTL_DEL, socket, nullptr);
    if (auto count = _perAddress.find(connection.address); count != _perAddress.end() && --count->second == 0)
      _perAddress.erase(count);
    auto found = _connections.find(socket);
    closing = std::move(found->second);
    _connections.erase(found);
  }
  // The socket closes here, outside the lock.
}

void ConnectionGate::Stop() {
  if (_epoll < 0) return;
  {
    std::lock_guard hold(_lock);
    _stopping = true;
  }
  std::uint64_t one = 1;
  [[maybe_unused]] ssize_t woken = ::write(_wake, &one, sizeof one);
  if (_waiter.joinable()) _waiter.join();
  // A worker still waiting for the rest of a request (a chunked body sent
  // slowly) gives up; whole requests are answered.
  _streamsStop = true;
  _readyChanged.notify_all();
  for (std::thread& worker : _workers) worker.join();
  _workers.clear();
  ::close(_wake);
  ::close(_epoll);
  _epoll = _wake = -1;
}

std::size_t ConnectionGate::OpenConnections() const {
  std::lock_guard hold(_lock);
  return _connections.size();
}

} // namespace ZarvoPlatform
