// Start-up figures, each from a fresh child process on an offscreen window
// at 1280 × 720, in one run:
//   startup_to_lobby_ms         process start to the first drawn frame of
//                               the lobby: settings, the bundled server on a
//                               new database, the window, the main engine
//                               scene, the sign-in panel. The splash's
//                               authored two seconds of fading are left out
//                               (the child opens the main scene directly).
//   empty_window_first_frame_ms process start to the first frame of a window
//                               that only clears.
//   startup_to_lobby_ratio      the first over the second.
//   session_peak_rss_mb         peak resident memory over a scripted session:
//                               splash, main scene, a guest signed in through
//                               the panel's button, the user info, then five
//                               levels played (1-1 to 1-5, each with its
//                               reference solution: Play, the clear popup,
//                               Next, and after the fifth back to the lobby).
//   empty_window_peak_rss_mb    the same of the window that only clears.
// Children are this program run again with `--child MODE T0`, T0 being the
// parent's monotonic clock at the spawn in nanoseconds.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/zarvo/GameStart.h"
#include "bench/BenchClock.h"
#include "bench/DesktopFps.h"
#include "engine/core/World.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Button.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvScene_MainGame.h"
#include "net/LogInPanel.h"
#include "net/NetworkManager.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "session/ZvNetDataCenter.h"

using namespace Corvel;

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Frame(Desktop::DesktopApp& app, World& world) {
  app.RunFrame(world, World::kFixedFrameTime);
  app.FinishGpu();
}

template <class Done>
bool FramesUntil(Desktop::DesktopApp& app, World& world, Done done, int maxFrames = 100000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame(app, world);
  }
  return done();
}

bool LobbyShows() {
  const Halvorn::HScene* scene = Halvorn::HScene::Current();
  return scene && scene->Name() == "ZvScene_Lobby";
}

constexpr int kLevelsPlayed = 5;
constexpr int kFramesPerSecond = 60;

// A button of the main-game window by its path, pressed.
bool PressInGame(const char* path) {
  Halvorn::Zarvo::ZvWindow_MainGame* window = Halvorn::Zarvo::ZvWindow_MainGame::Instance();
  Transform* found = window ? window->Owner()->GetTransform()->Find(path) : nullptr;
  Button* button = found ? found->Owner()->GetComponent<Button>() : nullptr;
  if (!button || !found->Owner()->ActiveInHierarchy()) return false;
  button->Press();
  return true;
}

// Level 1-`level` loaded and waiting for its program.
bool LevelReady(int level) {
  const Halvorn::Zarvo::ZvScene_MainGame* scene = Halvorn::Zarvo::ZvScene_MainGame::Instance();
  return scene && Halvorn::Zarvo::ZvNetDataCenter::GameLevel() == level && !scene->IsLoading() &&
         scene->StageGameMap() && scene->LastOutcome() == Halvorn::Zarvo::eLevelOutcome::Running;
}

// The first five levels as a pupil plays them: from the lobby into 1-1, its
// story closed, each level's reference solution on the canvas, Play, the
// clear popup, Next, and after the fifth back to the lobby.
bool PlayFiveLevels(Desktop::DesktopApp& app, World& world) {
  using namespace Halvorn::Zarvo;
  ZvNetDataCenter::SetStage(1);
  ZvNetDataCenter::SetGameLevel(1);
  Forget(Halvorn::HSceneManager::Instance()->ChangeScene(ZvScene_MainGame::kSceneName), "startup_bench");
  for (int level = 1; level <= kLevelsPlayed; ++level) {
    if (!FramesUntil(app, world, [level] { return LevelReady(level); }, 10 * kFramesPerSecond)) return false;
    ZvScene_MainGame& scene = *ZvScene_MainGame::Instance();
    if (level == 1 && !PressInGame("Popup_Story/Panel/Button_Skip")) return false;
    char name[32];
    std::snprintf(name, sizeof name, "Level01-%02d.Pyx", level);
    if (!ZvMainGameRun::LoadProgram(scene, std::filesystem::path(ZARVO_SOLUTIONS) / name).ok) return false;
    Frame(app, world);
    ZvMainGameRun::PressPlay(scene);
    const auto ended = [&scene] { return scene.LastOutcome() != eLevelOutcome::Running; };
    if (!FramesUntil(app, world, ended, 120 * kFramesPerSecond) || scene.LastOutcome() != eLevelOutcome::Clear) {
      std::fprintf(stderr, "startup_bench: level 1-%d was not cleared (%s)\n", level,
                   LevelOutcomeName(scene.LastOutcome()));
      return false;
    }
    const auto popup = [] {
      const ZvWindow_MainGame* window = ZvWindow_MainGame::Instance();
      const SceneObject* root = window ? window->Popup_Result.Root.Get() : nullptr;
      return root && root->ActiveInHierarchy();
    };
    if (!FramesUntil(app, world, popup, 5 * kFramesPerSecond)) return false;
    if (!PressInGame(level < kLevelsPlayed ? "Popup_Result/Panel/NextButton" : "Popup_Result/Panel/CloseButton")) {
      return false;
    }
  }
  return FramesUntil(app, world, [] { return LobbyShows(); }, 5 * kFramesPerSecond);
}

int EmptyWindow(long long t0) {
  World world;
  RegisterEngineTypes();
  Desktop::DesktopApp app(ZarvoBench::UnpacedWindow());
  if (!app.Open()) return 1;
  Frame(app, world);
  const double firstFrameMs = (NowNs() - t0) / 1e6;
  for (int i = 0; i < 60; ++i) Frame(app, world);
  std::printf("%.3f %.3f\n", firstFrameMs, PeakRssMb());
  return 0;
}

// Up to the first lobby frame, then (for the session) the rest of the script.
int Game(long long t0, bool session) {
  ZarvoApp::GameStart start(ZarvoApp::ZarvoSettings{});
  World world;
  RegisterEngineTypes();
  Desktop::DesktopApp app(ZarvoBench::UnpacedWindow());
  if (!app.Open()) return 1;
  if (!start.Begin(std::nullopt, session ? ZarvoApp::GameStart::kSplashScene : ZarvoApp::GameStart::kMainScene)) return 1;
  if (!FramesUntil(app, world, [] { return LobbyShows(); })) return 1;
  const double firstLobbyMs = (NowNs() - t0) / 1e6;
  if (session) {
    auto* panel = world.FindObjectOfType<LogInPanel>();
    if (!panel) return 1;
    panel->guestButton->Press();
    if (!FramesUntil(app, world, [] { return !NetworkManager::uuid.empty(); })) return 1;
    NetworkManager::Login();
    if (!FramesUntil(app, world, [] { return NetworkManager::isLogin; })) return 1;
    if (!PlayFiveLevels(app, world)) return 1;
  }
  std::printf("%.3f %.3f\n", firstLobbyMs, PeakRssMb());
  world.Quit();
  start.End();
  return 0;
}

struct ChildResult {
  double ms = 0;
  double rssMb = 0;
  bool ok = false;
};

ChildResult RunChild(const std::string& self, const char* mode) {
  const std::string command = "'" + self + "' --child " + mode + " " + std::to_string(NowNs());
  ChildResult result;
  if (FILE* out = popen(command.c_str(), "r")) {
    result.ok = std::fscanf(out, "%lf %lf", &result.ms, &result.rssMb) == 2;
    result.ok = pclose(out) == 0 && result.ok;
  }
  if (!result.ok) std::fprintf(stderr, "startup_bench: the %s child failed\n", mode);
  return result;
}

} // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (argc == 4 && std::string(argv[1]) == "--child") {
    Log::SetConsoleEnabled(false);
    const std::string mode = argv[2];
    const long long t0 = std::atoll(argv[3]);
    if (mode == "empty") return EmptyWindow(t0);
    return Game(t0, mode == "session");
  }
  // A fresh machine: no settings, no database.
  std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-startup-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const std::string folder = pattern;
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) setenv(name, folder.c_str(), 1);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

  const ChildResult empty = RunChild(self, "empty");
  const ChildResult lobby = RunChild(self, "lobby");
  std::filesystem::remove_all(folder + "/zarvo");
  const ChildResult session = RunChild(self, "session");
  std::filesystem::remove_all(folder);
  if (!empty.ok || !lobby.ok || !session.ok) return 1;
  ZarvoBench::Print("startup_to_lobby_ms", lobby.ms, "ms");
  ZarvoBench::Print("empty_window_first_frame_ms", empty.ms, "ms");
  ZarvoBench::Print("startup_to_lobby_ratio", lobby.ms / empty.ms, "");
  ZarvoBench::Print("session_peak_rss_mb", session.rssMb, "MB");
  ZarvoBench::Print("empty_window_peak_rss_mb", empty.rssMb, "MB");
  ZarvoBench::Print("session_over_empty_rss_mb", session.rssMb - empty.rssMb, "MB");
  return 0;
}
