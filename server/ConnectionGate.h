#pragma once
// Where the server keeps its games' connections so that none of them holds
// a worker while it is slow or idle. A connection waits in one epoll set,
// where its bytes are taken as they come (under TLS its handshake is made
// and its bytes decrypted there too), until its whole request has arrived:
// its head, and its body when the head gives a length. Only then does it go
// to a worker, which answers that one request and hands the connection back
// to wait for the next. A request that is not whole by its deadline, an
// idle kept-alive connection past its time, and connections past the caps
// per address and in all are closed without costing a worker.
//
//   ConnectionGate gate(limits, tlsContext, answerOne, busyAnswer);
//   gate.Start();
//   gate.Admit(acceptedSocket);   // from the accepting thread
//   gate.Stop();                  // closes the waiting, finishes the answering
#include "server/GuardedStream.h"
#include "server/HttpLimits.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ZarvoPlatform {

class ConnectionGate {
public:
  // What becomes of a connection once its answer is written.
  enum class AfterAnswer : std::uint8_t {
    Wait,   // kept alive for the game's next request
    Close,  // the game is gone or asked to close
    Linger, // refused with part of the request unread: closed once the game has read the answer
  };
  // Answers one request on the stream. `last` asks for the answer to close
  // the connection.
  using AnswerOne = std::function<AfterAnswer(GuardedStream& stream, bool last)>;

  // The whole HTTP answer sent to a connection that cannot be taken.
  using BusyAnswer = std::function<std::string()>;

  ConnectionGate(const HttpLimits& limits, SSL_CTX* tls, AnswerOne answerOne, BusyAnswer busyAnswer);
  ~ConnectionGate();
  ConnectionGate(const ConnectionGate&) = delete;
  ConnectionGate& operator=(const ConnectionGate&) = delete;

  void Start();
  // Takes over an accepted socket: it waits for its first request, or is
  // answered "busy" and closed when its address or the server is full.
  void Admit(int socket);
  void Stop();

  // How many connections are open now (waiting or answering).
  std::size_t OpenConnections() const;

private:
  struct Connection;
  using Clock = GuardedStream::Clock;

  void WaitLoop();
  void WorkLoop();
  void Serve(Connection& connection);
  enum class Arrival : std::uint8_t { NotYet, Whole, Gone };
  Arrival Arrived(Connection& connection);
  void Wait(Connection& connection);
  void Linger(Connection& connection);
  void Drain(Connection& connection);
  void Close(Connection& connection);
  void CloseOverdue();

  HttpLimits _limits;
  SSL_CTX* _tls;
  AnswerOne _answerOne;
  BusyAnswer _busyAnswer;
  int _epoll = -1;
  int _wake = -1; // an eventfd that ends the wait loop's epoll_wait on Stop

  mutable std::mutex _lock;
  std::map<int, std::unique_ptr<Connection>> _connections; // by socket
  std::map<std::string, std::size_t> _perAddress;
  std::deque<Connection*> _ready; // whole requests for the workers
  std::condition_variable _readyChanged;
  bool _stopping = false;
  std::atomic<bool> _streamsStop = false; // set once the workers are to finish

  std::thread _waiter;
  std::vector<std::thread> _workers;
};

} // namespace ZarvoPlatform
