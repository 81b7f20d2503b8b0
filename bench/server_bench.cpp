// The bundled platform server under a class's load: level-clear reports
// from fifty games at once over loopback, and the cost of one sign-in with
// its argon2id check.
#include "BenchClock.h"
#include "server/PlatformServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// 50 clients × 200 reports make 10,000 requests in each timed run.
constexpr int kClients = 50;
constexpr int kReportsPerClient = 200;

// Throws when no answer arrives. An answer without a string uuid throws too, from the JSON
// conversion.
std::string SignIn(httplib::Client& client) {
  auto result = client.Post("/api/game/login",
                            httplib::Params{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}});
  if (!result) throw std::runtime_error("sign-in failed");
  return nlohmann::json::parse(result->body)["data"]["uuid"];
}

std::string UserNo(httplib::Client& client, const std::string& key) {
  auto result = client.Post("/api/game/userInfo", httplib::Params{{"gameNo", "18"}, {"uuid", key}});
  if (!result) throw std::runtime_error("user info failed");
  return nlohmann::json::parse(result->body)["data"]["userNo"];
}

// One game's reports, sent as fast as the answers come back.
void Send(int port, const std::string& key, const std::string& userNo, int i) {
  // Each thread has its own client, since requests through a shared one would queue behind each
  // other.
  httplib::Client game("127.0.0.1", port);
  // As the game's HTTP client (libcurl) does by default.
  game.set_keep_alive(true);
  // Without this, small writes could wait for an acknowledgement, and the figure would show that
  // delay instead of the server's work.
  game.set_tcp_nodelay(true);
  for (int n = 0; n < kReportsPerClient; ++n) {
    // A game keeps one stage and cycles the levels: game 7 reports stage 2, with levels 1 to 5
    // repeated 40 times.
    auto result = game.Post("/api/game/prog/save", httplib::Params{{"userNo", userNo},
                                                                   {"gameNo", "18"},
                                                                   {"grade", "0"},
                                                                   {"stageNum", std::to_string(1 + i % 6)},
                                                                   {"level", std::to_string(1 + n % 5)},
                                                                   {"uuid", key}});
    if (!result) throw std::runtime_error("no answer: " + httplib::to_string(result.error()));
    // Compares raw text, so it relies on the server writing its JSON without a space after the
    // colon.
    if (result->body.find("\"code\":1") == std::string::npos)
      throw std::runtime_error("a report was refused: " + result->body);
  }
}

// Fifty games at once, each on its own kept-alive connection.
void ReportClears(int port, const std::string& key, const std::string& userNo) {
  std::vector<std::thread> games;
  std::mutex lock;
  std::string failure;
  for (int i = 0; i < kClients; ++i) {
    // The index is copied because the loop changes it while threads run. The rest is captured by
    // reference, which holds because every thread is joined before this function returns.
    games.emplace_back([&, i] {
      // An exception leaving a thread's function would terminate the process, so its message is
      // kept and thrown again after the joins. With several failures the last one stored wins.
      try {
        Send(port, key, userNo, i);
      } catch (const std::exception& error) {
        std::lock_guard hold(lock);
        failure = error.what();
      }
    });
  }
  for (std::thread& game : games) game.join();
  if (!failure.empty()) throw std::runtime_error(failure);
}

} // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  std::filesystem::path folder = pattern;
  {
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder / "platform.sqlite3").string();
    // The server's own pace, not a game's: one key writes as fast as answers come.
    options.writesPerKey = {1e9, 1e9};
    ZarvoPlatform::PlatformServer server(options);
    if (!server.Start().ok) return 1;
    httplib::Client client("127.0.0.1", server.Port());

    std::vector<double> signIns;
    for (int i = 0; i < 9; ++i) {
      signIns.push_back(ZarvoBench::BestOf(1, [&] { SignIn(client); }));
    }
    std::sort(signIns.begin(), signIns.end());
    std::string key = SignIn(client);
    std::string userNo = UserNo(client, key);

    double seconds = 0;
    try {
      seconds = ZarvoBench::BestOf(3, [&] { ReportClears(server.Port(), key, userNo); });
    } catch (const std::exception& error) {
      std::fprintf(stderr, "server_bench: %s\n", error.what());
      return 1;
    }
    ZarvoBench::Print("server_requests_per_second", kClients * kReportsPerClient / seconds, "requests/s");
    ZarvoBench::Print("sign_in_ms", signIns[signIns.size() / 2] * 1000.0, "ms");

    // What quitting the game costs while a game's connection idles.
    client.set_keep_alive(true);
    SignIn(client);
    ZarvoBench::Print("server_stop_ms", ZarvoBench::BestOf(1, [&] { server.Stop(); }) * 1000.0, "ms");
  }
  std::filesystem::remove_all(folder);
  return 0;
}
