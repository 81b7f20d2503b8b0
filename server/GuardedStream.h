#pragma once
// One game's connection as httplib reads and writes it, with the server's
// limits enforced underneath: every read waits only until the request's
// deadline, and a head with too many bytes or lines, or a body (chunked or
// not) past its cap, ends the read instead of growing a buffer. Plain HTTP
// or TLS over a non-blocking socket; the stream owns the socket.
#include "server/HttpLimits.h"

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

class GuardedStream final : public httplib::Stream {
public:
  using Clock = std::chrono::steady_clock;
  // Why a read was ended, for the answer's status.
  enum class Fault : std::uint8_t { None, Closed, Deadline, HeadTooLarge, BodyTooLarge };

  // `tls` is null for plain HTTP; the stream frees it. Once `stopping` is
  // set, no read or write waits any longer.
  GuardedStream(int socket, SSL* tls, const HttpLimits& limits, const std::atomic<bool>& stopping);
  ~GuardedStream() override;
  GuardedStream(const GuardedStream&) = delete;
  GuardedStream& operator=(const GuardedStream&) = delete;

  // Takes what the game has sent so far without waiting: under TLS the
  // handshake first, then the decrypted bytes. Kept until httplib reads
  // them, up to `cap` bytes. False when the game is gone.
  bool TakeAvailable(std::size_t cap);
  // What was taken and not yet read, for telling whether a request is whole.
  std::string_view Taken() const { return std::string_view(_taken).substr(_takenRead); }
  bool Handshaken() const { return !_tls || _handshaken; }
  // A new request begins: its deadline, and empty head and body counts.
  void BeginRequest(Clock::time_point deadline);
  // A limit or the deadline ended a read: what is left of the request
  // cannot be trusted, so the connection must close after the answer.
  bool Faulted() const { return _fault != Fault::None; }
  Fault WhyFaulted() const { return _fault; }
  // Bytes of a next request already read off the socket.
  bool HasBuffered() const;

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return _socket; }

private:
  Fault Fill();
  bool WaitFor(short events, Clock::time_point deadline) const;
  Fault Count(const char* bytes, std::size_t size);
  ssize_t Refuse(Fault why);

  int _socket;
  SSL* _tls;
  const HttpLimits& _limits;
  const std::atomic<bool>& _stopping;
  Clock::time_point _deadline;
  std::array<char, 4096> _buffer{};
  std::size_t _begin = 0;
  std::size_t _end = 0;
  Fault _fault = Fault::None;
  bool _inBody = false;
  std::size_t _headBytes = 0;
  std::size_t _headLines = 0;
  std::size_t _lineLength = 0;
  std::size_t _bodyBytes = 0;
  std::string _taken;
  std::size_t _takenRead = 0;
  bool _handshaken = false;
};

} // namespace ZarvoPlatform
