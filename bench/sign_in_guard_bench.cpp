// Password guessing against the bundled server over loopback: sixteen
// guessers hammer one login id for a minute and count the guesses the
// server actually checked. The server's clock is stepped one second at a
// time, so the figure is the same on a slow machine as on a fast one.
#include "BenchClock.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kGuessers = 16;
constexpr int kGuessesPerSecondEach = 4;
constexpr int kSeconds = 60;
const std::string kWrongPassword = "아이디 또는 비밀번호가 올바르지 않습니다.";

} // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  std::filesystem::path folder = pattern;
  {
    std::atomic<std::int64_t> clock = 1'800'000'000;
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder / "platform.sqlite3").string();
    options.now = [&clock] { return clock.load(); };
    ZarvoPlatform::PlatformServer server(options);
    if (!server.Start().ok) return 1;
    server.Store().AddPupil("mina", 3, "purple-dino");

    std::atomic<int> checked = 0;
    std::atomic<int> sent = 0;
    for (int second = 0; second < kSeconds; ++second, ++clock) {
      std::vector<std::thread> guessers;
      for (int g = 0; g < kGuessers; ++g)
        guessers.emplace_back([&, g] {
          httplib::Client guesser("127.0.0.1", server.Port());
          guesser.set_keep_alive(true);
          for (int n = 0; n < kGuessesPerSecondEach; ++n) {
            std::string guess = std::to_string(second * 1000 + g * 10 + n);
            auto result = guesser.Post("/api/game/login",
                                       httplib::Params{{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", guess}});
            ++sent;
            if (!result) continue;
            nlohmann::json answer = nlohmann::json::parse(result->body, nullptr, false);
            if (answer.is_object() && answer.value("error", "") == kWrongPassword) ++checked;
          }
        });
      for (std::thread& guesser : guessers) guesser.join();
    }
    ZarvoBench::Print("sign_in_guesses_per_minute_per_login", checked.load(), "guesses");
    ZarvoBench::Print("sign_in_guesses_sent_per_minute", sent.load(), "requests");
  }
  std::filesystem::remove_all(folder);
  return 0;
}
