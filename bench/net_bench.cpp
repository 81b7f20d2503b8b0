// The game's star traffic over loopback: a full progress document (six
// grades of six stages of five levels) saved and loaded again through the
// engine's HTTP layer, the answers handed back in the frame step as in the
// game, against the bundled platform server in-process.
#include "BenchClock.h"
#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// One round trip is a save followed by a load, so a timed run makes 400 requests and the printed
// figure is the time for a pair.
constexpr int kRoundTrips = 200;

// Sends the request, then steps the world until its task is done. The stepping is what delivers
// the answer, so waiting here without it would never end.
Corvel::HttpResponse Await(Corvel::World& world, Corvel::HttpRequest request) {
  Corvel::Task<Corvel::HttpResponse> task = Corvel::Http::Send(std::move(request));
  while (!task.IsDone()) world.Step();
  return task.Result();
}

std::string FullDocument() {
  nlohmann::json document = nlohmann::json::object();
  // Indexing creates the missing keys, giving 6 × 6 = 36 arrays of five threes, 180 values in all.
  for (int g = 1; g <= 6; ++g)
    for (int s = 1; s <= 6; ++s) document["grade" + std::to_string(g)]["stage" + std::to_string(s)] = {3, 3, 3, 3, 3};
  return document.dump();
}

int Run(const std::filesystem::path& folder) {
  ZarvoPlatform::PlatformOptions options;
  options.port = 0;
  options.databasePath = (folder / "platform.sqlite3").string();
  // The server's own pace, not a game's: one key writes as fast as answers come.
  options.writesPerKey = {1e9, 1e9};
  ZarvoPlatform::PlatformServer server(options);
  if (!server.Start().ok) return 1;
  server.Store().AddPupil("bench", 1, "bench-pw");

  Corvel::Log::SetConsoleEnabled(false);
  Corvel::World world;
  const std::string api = server.BaseUrl() + "/api/";
  auto login = Await(world, Corvel::HttpRequest::PostForm(api + "game/login",
                                                          {{"gameNo", "18"}, {"loginId", "bench"}, {"loginPw", "bench-pw"}}));
  const std::string key = nlohmann::json::parse(login.body)["data"]["uuid"];
  const std::string document = FullDocument();

  const double seconds = ZarvoBench::BestOf(3, [&] {
    for (int i = 0; i < kRoundTrips; ++i) {
      auto saved = Await(world, Corvel::HttpRequest::PostForm(api + "game/prog/detail/save",
                                                              {{"gameId", "18"}, {"starData", document}, {"uuid", key}}));
      auto loaded = Await(world, Corvel::HttpRequest::PostForm(api + "game/get/prog/detail", {{"uuid", key}, {"gameId", "18"}}));
      if (!saved.Ok() || !loaded.Ok() || loaded.body.find("grade6") == std::string::npos) {
        throw std::runtime_error("a round trip failed");
      }
    }
  });
  ZarvoBench::Print("star_roundtrip_ms", seconds * 1000.0 / kRoundTrips, "ms");
  server.Stop();
  return 0;
}

} // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-net-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const std::filesystem::path folder = pattern;
  // Stays 1 if Run throws, so a failed run still removes its folder and then reports failure.
  int result = 1;
  try {
    result = Run(folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "net_bench: %s\n", e.what());
  }
  std::filesystem::remove_all(folder);
  return result;
}
