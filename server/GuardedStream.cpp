/*
 * Carries HTTP bytes between httplib and one non-blocking socket, plain or TLS, under time and
 * size limits. TakeAvailable gathers what has already arrived without waiting; read hands those
 * bytes out first and only then lets Fill wait on the socket. Both ways pass through Count, which
 * holds the head and body to their caps. BeginRequest must come before each request on a
 * kept-alive connection, since it restarts the counters and sets the deadline. The stream owns the
 * socket and the TLS session and releases both when destroyed.
 */
#include "server/GuardedStream.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ZarvoPlatform {

namespace {

// For a family other than IPv4 or IPv6 the ip becomes empty and the port keeps the caller's value.
void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// How long a write may wait for a game that reads its answer slowly.
constexpr std::chrono::seconds kWriteWait{5};

} // namespace

GuardedStream::GuardedStream(int socket, SSL* tls, const HttpLimits& limits, const std::atomic<bool>& stopping)
    : _socket(socket), _tls(tls), _limits(limits), _stopping(stopping),
      _deadline(Clock::now() + limits.requestDeadline) {}

GuardedStream::~GuardedStream() {
  if (_tls) {
    // OpenSSL allows a shutdown only after a finished handshake and not after a fatal error, hence
    // both tests.
    if (_handshaken && !Faulted()) SSL_shutdown(_tls); // one try; the socket does not wait for the game
    SSL_free(_tls);
    // The error queue belongs to the thread, not the session: an entry left here could make
    // SSL_get_error misjudge the next connection this thread handles.
    ERR_clear_error();
  }
  ::close(_socket);
}

bool GuardedStream::WaitFor(short events, Clock::time_point deadline) const {
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The cast cuts to whole milliseconds, so less than one left counts as expired. With 120 ms
    // left the slices are 50, 50 and about 20, and the stop flag is looked at before each.
    if (left <= 0 || _stopping) return false;
    pollfd wanted{_socket, events, 0};
    // In short slices, so that a stopping server is not kept by a slow game.
    int ready = ::poll(&wanted, 1, static_cast<int>(std::min<long long>(left, 50)));
    // A hang-up or socket error also counts as ready; the read or write that follows then reports
    // it.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// False means the connection is of no more use; true means keep it, even when nothing new came.
// The gate's epoll is edge-triggered, so the loop reads until the socket runs dry or the unread
// bytes reach the cap.
bool GuardedStream::TakeAvailable(std::size_t cap) {
  if (_tls && !_handshaken) {
    // Each call carries the handshake on from where it stopped, so it may take several arrivals
    // before the first request byte is read.
    int done = SSL_accept(_tls);
    if (done != 1) {
      int why = SSL_get_error(_tls, done);
      ERR_clear_error();
      return why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE;
    }
    _handshaken = true;
  }
  char chunk[4096];
  while (_taken.size() - _takenRead < cap) {
    // Keeps the unread bytes from passing the cap: with a cap of 5000, a full 4096 is followed by
    // at most 904.
    std::size_t room = std::min(sizeof chunk, cap - (_taken.size() - _takenRead));
    ssize_t got = 0;
    if (_tls) {
      got = SSL_read(_tls, chunk, static_cast<int>(room));
      if (got <= 0) {
        int why = SSL_get_error(_tls, static_cast<int>(got));
        ERR_clear_error();
        // A game that sent its request and then closed its side still gets the answer.
        return why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE || !Taken().empty();
      }
    } else {
      got = ::recv(_socket, chunk, room, MSG_DONTWAIT);
      if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || !Taken().empty();
      if (got == 0) return !Taken().empty();
    }
    _taken.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Bytes already buffered are kept, because they may be the start of this very request.
void GuardedStream::BeginRequest(Clock::time_point deadline) {
  _deadline = deadline;
  _inBody = false;
  _headBytes = _headLines = _lineLength = _bodyBytes = 0;
}

bool GuardedStream::HasBuffered() const {
  // SSL_pending covers bytes OpenSSL has decrypted but not handed over. The socket no longer shows
  // them as readable, so waiting on it could stall although the next request is here.
  return _takenRead < _taken.size() || _begin < _end || (_tls && SSL_pending(_tls) > 0);
}

bool GuardedStream::is_readable() const { return HasBuffered() || WaitFor(POLLIN, _deadline); }

bool GuardedStream::is_writable() const { return WaitFor(POLLOUT, Clock::now() + kWriteWait); }

// Reads what the socket has into the buffer, waiting up to the deadline.
GuardedStream::Fault GuardedStream::Fill() {
  // Called only once the buffer is used up, so nothing is lost, and a failed fill leaves it empty.
  _begin = _end = 0;
  for (;;) {
    ssize_t got = 0;
    if (_tls) {
      got = SSL_read(_tls, _buffer.data(), static_cast<int>(_buffer.size()));
      if (got <= 0) {
        int why = SSL_get_error(_tls, static_cast<int>(got));
        ERR_clear_error();
        if (why == SSL_ERROR_WANT_READ) {
          if (WaitFor(POLLIN, _deadline)) continue;
          // WaitFor also gives up when the server stops or poll fails, so this fault covers those
          // cases too.
          return Fault::Deadline;
        }
        // A TLS read may first have to send protocol data of its own, so it can wait for room to
        // write.
        if (why == SSL_ERROR_WANT_WRITE) {
          if (WaitFor(POLLOUT, _deadline)) continue;
          return Fault::Deadline;
        }
        return Fault::Closed;
      }
    } else {
      got = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        if (WaitFor(POLLIN, _deadline)) continue;
        return Fault::Deadline;
      }
      if (got <= 0) return Fault::Closed;
    }
    _end = static_cast<std::size_t>(got);
    return Fault::None;
  }
}

ssize_t GuardedStream::Refuse(Fault why) {
  // The fault is kept because httplib sees only -1; read then refuses every later call, and
  // BeginRequest does not clear it.
  _fault = why;
  return -1;
}

// Counts the bytes handed to httplib: the head line by line until its
// empty line, then the body.
GuardedStream::Fault GuardedStream::Count(const char* bytes, std::size_t size) {
  // A head of "GET / HTTP/1.1", "Host: a" and the empty line, followed by "xy", counts 27 head
  // bytes, 2 lines and 2 body bytes. Carriage returns add to the head bytes but not to the line
  // length, so "\r\n" alone is the empty line. State lives in members, so a head may arrive split
  // anywhere.
  std::size_t at = 0;
  for (; at < size && !_inBody; ++at) {
    if (++_headBytes > _limits.maxHeadBytes) return Fault::HeadTooLarge;
    if (bytes[at] == '\n') {
      if (_lineLength == 0) _inBody = true;
      else if (++_headLines > _limits.maxHeaderLines + 1) return Fault::HeadTooLarge; // +1: the request line
      _lineLength = 0;
    } else if (bytes[at] != '\r') {
      ++_lineLength;
    }
  }
  _bodyBytes += size - at;
  return _bodyBytes <= _limits.maxBodyBytes ? Fault::None : Fault::BodyTooLarge;
}

ssize_t GuardedStream::read(char* ptr, size_t size) {
  if (Faulted()) return -1;
  if (_takenRead < _taken.size()) {
    std::size_t given = std::min(size, _taken.size() - _takenRead);
    std::memcpy(ptr, _taken.data() + _takenRead, given);
    _takenRead += given;
    if (_takenRead == _taken.size()) {
      _taken.clear();
      _takenRead = 0;
    }
    // Counted when handed out, not when taken from the socket, so waiting bytes of a later request
    // do not weigh on this one.
    if (Fault why = Count(ptr, given); why != Fault::None) return Refuse(why);
    return static_cast<ssize_t>(given);
  }
  if (_begin == _end) {
    if (Fault why = Fill(); why != Fault::None) return Refuse(why);
  }
  std::size_t given = std::min(size, _end - _begin);
  std::memcpy(ptr, _buffer.data() + _begin, given);
  _begin += given;
  if (Fault why = Count(ptr, given); why != Fault::None) return Refuse(why);
  return static_cast<ssize_t>(given);
}

ssize_t GuardedStream::write(const char* ptr, size_t size) {
  // One deadline for the whole call: a game that takes a few bytes now and then does not extend
  // it.
  Clock::time_point deadline = Clock::now() + kWriteWait;
  std::size_t sent = 0;
  while (sent < size) {
    ssize_t put = 0;
    if (_tls) {
      put = SSL_write(_tls, ptr + sent, static_cast<int>(size - sent));
      if (put <= 0) {
        int why = SSL_get_error(_tls, static_cast<int>(put));
        ERR_clear_error();
        // Retrying leaves sent unchanged, so SSL_write gets the same bytes and length again, as
        // OpenSSL requires by default.
        if (why == SSL_ERROR_WANT_WRITE && WaitFor(POLLOUT, deadline)) continue;
        if (why == SSL_ERROR_WANT_READ && WaitFor(POLLIN, deadline)) continue;
        return -1;
      }
    } else {
      // Without MSG_NOSIGNAL, writing to a game that has closed would raise SIGPIPE, which ends
      // the process by default.
      put = ::send(_socket, ptr + sent, size - sent, MSG_NOSIGNAL);
      if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        if (WaitFor(POLLOUT, deadline)) continue;
        return -1;
      }
      if (put < 0) return -1;
    }
    sent += static_cast<std::size_t>(put);
  }
  // Reached only with everything sent: a caller gets the full size or -1, never a short count.
  return static_cast<ssize_t>(sent);
}

void GuardedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // When the lookup fails, as it can once the game has gone, ip and port stay as the caller set
  // them.
  if (::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

void GuardedStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) AddressOf(address, ip, port);
}

} // namespace ZarvoPlatform
