/*
 * Signs in to a server from the command line by running the game's own network code, and prints
 * what it learned as JSON. Parse comes first, so a usage error ends the run before a password is
 * read. A panel component then takes the place of the sign-in screen: its flags and
 * NetworkManager's tell how far things have got, and StepUntil steps frames until they change.
 * Sign-in, user info and stars, then the optional report of a clear follow in that order, against
 * one shared deadline.
 */
#include "app/zarvo-run/ServerSession.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/zarvo-run/LevelRun.h"
#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "net/ILogInPanel.h"
#include "net/NetworkManager.h"
#include "game/level/ZvLevelSet.h"
#include "net/StarDataManager.h"
#include "session/ZvNetDataCenter.h"

namespace ZarvoRun {
namespace {

// Zero in clearedStage and in stars means the option was not given; Parse compares the two on that
// basis.
struct SessionOptions {
  std::string server;
  std::string login;
  std::string caFile;
  int timeoutSeconds = 60;
  // A clear to report as the game does after one: stage, level, stars, the
  // game seconds and blocks it took.
  int clearedStage = 0, clearedLevel = 0, stars = 0, seconds = 0, blocks = 0;
};

// "S-L" (as --level reads it) naming one of the game's levels.
bool ParseLevel(std::string_view text, int& stage, int& level) {
  LevelChoice choice;
  if (!ParseLevelChoice(text, choice) || choice.stage > Halvorn::Zarvo::kStageCount ||
      choice.level > Halvorn::Zarvo::kLevelsPerStage)
    return false;
  stage = choice.stage;
  level = choice.level;
  return true;
}

// A whole number from `least` to `most`.
bool ParseNumber(std::string_view text, int least, int most, int& out) {
  // Parsed into a local, so out keeps its value on failure. The test of end refuses text with
  // something after the digits: with 1 to 3 allowed, "3x" stops at the x and is refused, as "4" is
  // by the range.
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return false;
  out = value;
  return true;
}

// The sign-in panel of a runner: the id from the command line, the password
// from standard input, errors kept for the exit message.
class RunnerLogInPanel : public Corvel::Behaviour, public ILogInPanel {
public:
  std::string loginId;
  std::string password;
  std::string error;
  // The one sign of success: RunServerSession goes by this flag, so an error kept beside it does
  // not fail the sign-in.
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
               "                 [--cleared S-L --stars N [--seconds T] [--blocks B]]\n"
               "       (the password is read from standard input)\n",
               why);
  return 2;
}

// Gives 0 for good options, else the exit code to return. An option that needs a value but comes
// last falls through to the closing refusal, and one given twice keeps its last value.
int Parse(int argc, char** argv, SessionOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--server" && hasValue) options.server = argv[++i];
    else if (arg == "--sign-in" && hasValue) options.login = argv[++i];
    else if (arg == "--ca-file" && hasValue) options.caFile = argv[++i];
    else if (arg == "--timeout" && hasValue) options.timeoutSeconds = std::atoi(argv[++i]);
    else if (arg == "--cleared" && hasValue) {
      if (!ParseLevel(argv[++i], options.clearedStage, options.clearedLevel)) return Usage("--cleared takes a level S-L");
    } else if (arg == "--stars" && hasValue) {
      if (!ParseNumber(argv[++i], 1, 3, options.stars)) return Usage("--stars takes 1 to 3");
    } else if (arg == "--seconds" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 24 * 60 * 60, options.seconds)) return Usage("--seconds takes game seconds");
    } else if (arg == "--blocks" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 100'000, options.blocks)) return Usage("--blocks takes a count of blocks");
    } else return Usage("unknown option or missing value");
  }
  if (options.server.empty() || options.login.empty()) return Usage("--server and --sign-in are both needed");
  // atoi gives 0 for text without a number, so that is refused here together with zero and
  // negative values.
  if (options.timeoutSeconds <= 0) return Usage("--timeout takes a number of seconds");
  // Both set or both unset: "--cleared 2-3" alone leaves stars at 0 and is refused.
  if ((options.clearedStage != 0) != (options.stars != 0)) return Usage("--cleared and --stars go together");
  return 0;
}

// Frames at the real pace of 1/60 s, so the retry rule's waits are real
// seconds, until `done` holds or the time is up.
bool StepUntil(Corvel::World& world, const std::function<bool()>& done, std::chrono::steady_clock::time_point end) {
  // The condition is tested before the clock, so a wait that is already over succeeds without a
  // frame, even past the deadline.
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
  // One deadline for all the waits: with 60 seconds, a sign-in that takes 50 leaves 10 for the
  // rest.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);

  NetworkManager::AndroidLogin(false);
  // answered tells the last two messages below apart: true without closed or an error means
  // unreachable was set, false means the time ran out.
  const bool answered = StepUntil(world, [&] { return panel->closed || !panel->error.empty() || panel->unreachable; }, end);
  if (!panel->closed) {
    std::fprintf(stderr, "zarvo-run: sign-in failed: %s\n",
                 !panel->error.empty() ? panel->error.c_str() : answered ? "the server could not be reached" : "no answer in time");
    Corvel::Log::RemoveSink(sink);
    return 1;
  }
  NetworkManager::Login();
  // The result is not used, because this wait also ends on unreachable; isLogin is read again
  // below.
  StepUntil(world, [&] { return NetworkManager::isLogin || panel->unreachable; }, end);
  // A guest does not wait for stars to load.
  const bool loaded = NetworkManager::isLogin &&
                      (NetworkManager::isGuestLogin || StepUntil(world, [&] { return stars->HasLoaded(); }, end));
  if (!loaded) {
    std::fprintf(stderr, "zarvo-run: the user info or the stars did not arrive\n");
    Corvel::Log::RemoveSink(sink);
    return 1;
  }
  if (options.clearedStage != 0 && !NetworkManager::isGuestLogin) {
    // What the level screen sends after a clear, through the same calls;
    // then frames until nothing is in flight for a moment.
    NetworkManager::StageClear(0, options.clearedStage, options.clearedLevel);
    // This call counts stage and level from 0, the ones around it from 1: level 2-3 goes in as 1
    // and 2 here.
    stars->CheckNewRecord(0, options.clearedStage - 1, options.clearedLevel - 1, options.stars);
    NetworkManager::ReportAttempt(
        {options.clearedStage, options.clearedLevel, true, "", options.seconds, options.blocks});
    // Counts checks in a row with no request pending and falls back to 0 when one is. Asking for
    // 30, about half a second, leaves room for a request that starts only after another has been
    // answered.
    int quiet = 0;
    if (!StepUntil(world, [&] { return (quiet = Corvel::Http::Pending() == 0 ? quiet + 1 : 0) >= 30; }, end)) {
      std::fprintf(stderr, "zarvo-run: the clear was not sent in time\n");
      Corvel::Log::RemoveSink(sink);
      return 1;
    }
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
