#include "app/zarvo-run/ServerSession.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "net/ILogInPanel.h"
#include "net/NetworkManager.h"
#include "net/StarDataManager.h"
#include "session/ZvNetDataCenter.h"

namespace ZarvoRun {
namespace {

struct SessionOptions {
  std::string server;
  std::string login;
  std::string caFile;
  int timeoutSeconds = 60;
};

// The sign-in panel of a runner: the id from the command line, the password
// from standard input, errors kept for the exit message.
class RunnerLogInPanel : public Corvel::Behaviour, public ILogInPanel {
public:
  std::string loginId;
  std::string password;
  std::string error;
  bool closed = false;
  bool unreachable = false;

  std::string LoginIdText() const override { return loginId; }
  std::string PasswordText() const override { return password; }
  void ErrorPopup(const std::string& message) override { error = message; }
  void ClosePanel() override { closed = true; }
  void OpenPanel() override {}
  void ServerUnreachable() override { unreachable = true; }
  // The runner has no second press to offer: it waits for the last try.
  void ServerSlow() override {}
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "zarvo-run: %s\nusage: zarvo-run --server URL --sign-in LOGIN [--ca-file FILE] [--timeout SECONDS]\n"
               "       (the password is read from standard input)\n",
               why);
  return 2;
}

int Parse(int argc, char** argv, SessionOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--server" && hasValue) options.server = argv[++i];
    else if (arg == "--sign-in" && hasValue) options.login = argv[++i];
    else if (arg == "--ca-file" && hasValue) options.caFile = argv[++i];
    else if (arg == "--timeout" && hasValue) options.timeoutSeconds = std::atoi(argv[++i]);
    else return Usage("unknown option or missing value");
  }
  if (options.server.empty() || options.login.empty()) return Usage("--server and --sign-in are both needed");
  if (options.timeoutSeconds <= 0) return Usage("--timeout takes a number of seconds");
  return 0;
}

// Frames at the real pace of 1/60 s, so the retry rule's waits are real
// seconds, until `done` holds or the time is up.
bool StepUntil(Corvel::World& world, const std::function<bool()>& done, std::chrono::steady_clock::time_point end) {
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(16'667));
  }
  return true;
}

} // namespace

bool WantsServerSession(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--server") return true;
  }
  return false;
}

int RunServerSession(int argc, char** argv) {
  SessionOptions options;
  if (int bad = Parse(argc, argv, options)) return bad;
  std::string password;
  std::getline(std::cin, password);
  if (!password.empty() && password.back() == '\r') password.pop_back();

  // Log lines go to standard error: standard output is the JSON answer.
  Corvel::Log::SetConsoleEnabled(false);
  struct ErrorSink final : Corvel::LogSink {
    void Write(Corvel::LogLevel level, std::string_view message) override {
      if (level != Corvel::LogLevel::Info) std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
  };
  auto sink = std::make_shared<ErrorSink>();
  Corvel::Log::AddSink(sink);

  Corvel::World world;
  NetworkManager::Configure({options.server, "", "", "", options.caFile});
  auto* panel = Corvel::SceneObject::Create("LogInPanel")->AddComponent<RunnerLogInPanel>();
  panel->loginId = options.login;
  panel->password = password;
  auto* stars = Corvel::SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);

  NetworkManager::AndroidLogin(false);
  const bool answered = StepUntil(world, [&] { return panel->closed || !panel->error.empty() || panel->unreachable; }, end);
  if (!panel->closed) {
    std::fprintf(stderr, "zarvo-run: sign-in failed: %s\n",
                 !panel->error.empty() ? panel->error.c_str() : answered ? "the server could not be reached" : "no answer in time");
    Corvel::Log::RemoveSink(sink);
    return 1;
  }
  NetworkManager::Login();
  StepUntil(world, [&] { return NetworkManager::isLogin || panel->unreachable; }, end);
  const bool loaded = NetworkManager::isLogin &&
                      (NetworkManager::isGuestLogin || StepUntil(world, [&] { return stars->HasLoaded(); }, end));
  if (!loaded) {
    std::fprintf(stderr, "zarvo-run: the user info or the stars did not arrive\n");
    Corvel::Log::RemoveSink(sink);
    return 1;
  }
  const nlohmann::json out = {
      {"user",
       {{"loginId", options.login},
        {"userNo", NetworkManager::userNo},
        {"isGuest", NetworkManager::isGuestLogin},
        {"lastStage", Halvorn::Zarvo::ZvNetDataCenter::Stage()}}},
      {"stars", stars->JsonData()}};
  std::printf("%s\n", out.dump(2).c_str());
  Corvel::Log::RemoveSink(sink);
  return 0;
}

} // namespace ZarvoRun
