// The bundled platform server under the attacks anyone on its network can
// make without an account: 500 connections sending their requests a byte a
// second while a game reads its stars, and a body that unpacks to a
// gigabyte. The server runs in a child process so that its own memory is
// what is measured.
#include "BenchClock.h"
#include "server/PlatformServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSlowConnections = 500;
// Twenty from each of 25 addresses, as a whole network's worth of machines would.
constexpr int kSlowPerAddress = 20;
constexpr int kStarReads = 300;

// A platform server in a child process on a free loopback port.
class ChildServer {
public:
  ChildServer() {
    std::string folder = (std::filesystem::temp_directory_path() / "zarvo-attack-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    _folder = folder;
    int portPipe[2];
    int stopPipe[2];
    if (pipe(portPipe) != 0 || pipe(stopPipe) != 0) throw std::runtime_error("no pipe");
    _child = fork();
    if (_child == 0) {
      close(portPipe[0]);
      close(stopPipe[1]); // else the child would hold its own stop pipe open
      signal(SIGPIPE, SIG_IGN);
      ZarvoPlatform::PlatformOptions options;
      options.port = 0;
      options.databasePath = (_folder / "platform.sqlite3").string();
      ZarvoPlatform::PlatformServer server(options);
      int port = server.Start().ok ? server.Port() : 0;
      [[maybe_unused]] ssize_t told = write(portPipe[1], &port, sizeof port);
      char stop = 0;
      [[maybe_unused]] ssize_t got = read(stopPipe[0], &stop, 1);
      server.Stop();
      _exit(0);
    }
    close(portPipe[1]);
    close(stopPipe[0]);
    _stop = stopPipe[1];
    if (read(portPipe[0], &_port, sizeof _port) != sizeof _port || _port == 0)
      throw std::runtime_error("the server did not start");
    close(portPipe[0]);
  }
  ~ChildServer() {
    close(_stop);
    waitpid(_child, nullptr, 0);
    std::filesystem::remove_all(_folder);
  }

  int Port() const { return _port; }

  // The server's resident memory and its high-water mark so far, in MiB.
  double ResidentMiB(const char* field) const {
    std::ifstream status("/proc/" + std::to_string(_child) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(field)) return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    return 0;
  }

private:
  std::filesystem::path _folder;
  pid_t _child = -1;
  int _stop = -1;
  int _port = 0;
};

int Connect(int port, const std::string& from) {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  ::bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
    throw std::runtime_error("cannot connect from " + from);
  return socket;
}

std::string GuestKey(int port) {
  httplib::Client client("127.0.0.1", port);
  auto result = client.Post("/api/game/login",
                            httplib::Params{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}});
  if (!result) throw std::runtime_error("sign-in failed");
  return nlohmann::json::parse(result->body)["data"]["uuid"];
}

// A game's star reads, on its kept-alive connection, while 500 connections
// each send one more byte of a request head every second.
double SlowlorisStarReadP99Ms() {
  ChildServer server;
  std::string key = GuestKey(server.Port());
  std::vector<int> slow;
  for (int i = 0; i < kSlowConnections; ++i) {
    slow.push_back(Connect(server.Port(), "127.0.1." + std::to_string(1 + i / kSlowPerAddress)));
    const std::string start = "POST /api/game/get/prog/detail HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ::send(slow.back(), start.data(), start.size(), MSG_NOSIGNAL);
  }
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    while (!done) {
      for (int socket : slow) ::send(socket, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  httplib::Client game("127.0.0.1", server.Port());
  // As the game's HTTP client (libcurl) does by default.
  game.set_keep_alive(true);
  game.set_tcp_nodelay(true);
  game.set_read_timeout(std::chrono::seconds(60));
  std::vector<double> took;
  for (int i = 0; i < kStarReads; ++i) {
    auto start = std::chrono::steady_clock::now();
    auto result = game.Post("/api/game/get/prog/detail", httplib::Params{{"uuid", key}, {"gameId", "18"}});
    took.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!result || result->body.find("\"code\":1") == std::string::npos) {
      took.back() = 60'000; // unanswered counts as the longest wait
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  done = true;
  trickle.join();
  for (int socket : slow) ::close(socket);
  std::sort(took.begin(), took.end());
  return took[took.size() * 99 / 100];
}

// A gigabyte of zeros packed as one gzip member (about a megabyte).
std::string GigabyteBomb() {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::vector<unsigned char> zeros(1 << 20, 0);
  std::string packed;
  std::vector<unsigned char> out(1 << 16);
  for (int block = 0; block < 1024; ++block) {
    stream.next_in = zeros.data();
    stream.avail_in = static_cast<uInt>(zeros.size());
    int flush = block == 1023 ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      packed.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return packed;
}

// How far the server's memory peak rises while it refuses the bomb, sent
// to the sign-in as a form.
double GzipBombPeakGrowthMiB() {
  std::string bomb = GigabyteBomb();
  ChildServer server;
  GuestKey(server.Port()); // the server warmed up: its database and first answer
  double before = server.ResidentMiB("VmHWM:");
  httplib::Client attacker("127.0.0.1", server.Port());
  attacker.set_read_timeout(std::chrono::seconds(120));
  httplib::Headers packed{{"Content-Encoding", "gzip"}};
  auto result = attacker.Post("/api/game/login", packed, bomb, "application/x-www-form-urlencoded");
  double after = server.ResidentMiB("VmHWM:");
  if (result && result->status == 200) throw std::runtime_error("the bomb was taken as a form");
  return after - before;
}

} // namespace

int main() {
  signal(SIGPIPE, SIG_IGN);
  try {
    ZarvoBench::Print("slowloris_star_read_p99_ms", SlowlorisStarReadP99Ms(), "ms");
    ZarvoBench::Print("gzip_bomb_peak_rss_mb", GzipBombPeakGrowthMiB(), "MB");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "server_attack_bench: %s\n", failure.what());
    return 1;
  }
  return 0;
}
