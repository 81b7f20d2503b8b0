#pragma once
// What one game's connection may cost the server. The game posts small
// URL-encoded forms (a full progress document is under 2 KB encoded), so
// anything far beyond that is an attack or a fault and is refused before it
// can fill memory or hold a worker. Tests shorten the times.
#include <chrono>
#include <cstddef>

namespace ZarvoPlatform {

struct HttpLimits {
  // The request line and headers together; httplib caps one line at 8 KB.
  std::size_t maxHeadBytes = 16 * 1024;
  // The game sends about ten headers; a hundred leaves room for proxies.
  std::size_t maxHeaderLines = 100;
  // Every body as it arrives, chunked or not; httplib refuses forms over
  // 8 KB anyway, so nothing the API reads comes near it.
  std::size_t maxBodyBytes = 16 * 1024;
  // From a request's first byte (or the connection's opening) to its last:
  // a game on a slow school network sends its form in well under a second.
  std::chrono::milliseconds requestDeadline{10'000};
  // A game reports about once a minute; an idle kept-alive connection is
  // let go after this and the game simply opens a new one.
  std::chrono::milliseconds idleKeepAlive{1'000};
  std::size_t keepAliveRequests = 1000;
  // A school behind one outside address (its router) comes as one address:
  // room for two connections each of a big class's games, and no more.
  std::size_t connectionsPerAddress = 128;
  // Under select()'s 1024 descriptors, which httplib still uses.
  std::size_t maxConnections = 900;
  // Workers only ever see requests that have arrived whole (plain HTTP),
  // so a few answer a whole school.
  std::size_t workerThreads = 32;
};

} // namespace ZarvoPlatform
