#pragma once
// A client that writes raw bytes to the server from a chosen loopback
// address (127.0.0.0/8 is all this machine's), the way a misbehaving or
// slow client would, and reads what comes back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace ZarvoPlatformTest {

class RawConnection {
public:
  explicit RawConnection(int port, const char* from = "127.0.0.1") : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    _connected = ::connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawConnection() { ::close(_socket); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return _connected; }

  // False once the server no longer takes bytes (it closed the connection).
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t put = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (put <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
  }

  // True when an answer or the server's close is waiting to be read.
  bool AnswerWaiting(std::chrono::milliseconds patience = std::chrono::milliseconds(0)) const {
    pollfd wanted{_socket, POLLIN, 0};
    return ::poll(&wanted, 1, static_cast<int>(patience.count())) > 0;
  }

  // Everything until the server closes, or until `patience` passes without a byte.
  std::string ReadUntilClosed(std::chrono::milliseconds patience = std::chrono::milliseconds(5000)) {
    std::string got;
    char buffer[4096];
    while (AnswerWaiting(patience)) {
      ssize_t read = ::recv(_socket, buffer, sizeof buffer, 0);
      if (read <= 0) {
        _closedByServer = true;
        break;
      }
      got.append(buffer, static_cast<std::size_t>(read));
    }
    return got;
  }

  // Set once ReadUntilClosed saw the server end the connection.
  bool ClosedByServer() const { return _closedByServer; }

private:
  int _socket;
  bool _connected = false;
  bool _closedByServer = false;
};

// The status of an HTTP answer ("HTTP/1.1 413 ..." gives 413), 0 for none.
inline int StatusOf(std::string_view answer) {
  if (!answer.starts_with("HTTP/1.1 ") || answer.size() < 12) return 0;
  return std::stoi(std::string(answer.substr(9, 3)));
}

// What follows an HTTP answer's head, empty for no answer.
inline std::string BodyOf(const std::string& answer) {
  std::size_t headEnd = answer.find("\r\n\r\n");
  return headEnd == std::string::npos ? std::string() : answer.substr(headEnd + 4);
}

} // namespace ZarvoPlatformTest
