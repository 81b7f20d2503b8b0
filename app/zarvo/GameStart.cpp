#include "app/zarvo/GameStart.h"

#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/EngineScene.h"
#include "engine/routine/Routine.h"
#include "framework/sound/HSoundManager.h"
#include "net/DeepLinkManager.h"
#include "net/NetTypes.h"
#include "net/NetworkManager.h"
#include "screens/lobby/ZvLobbyTypes.h"
#include "screens/window/ZvGameWindowTypes.h"
#include "server/PlatformServer.h"

namespace ZarvoApp {

namespace {

// The sound manager comes with the main engine scene, after the splash; the
// routine runs on the server layer's instance, which outlives the splash.
// The settings' two volumes go under the manager's master volume, which
// stays as the scene set it.
Corvel::Routine ApplyVolumes(float music, float effects) {
  co_await Corvel::WaitUntil([] { return Halvorn::HSoundManager::Instance() != nullptr; });
  Halvorn::HSoundManager::Instance()->SetMusicVolume(music);
  Halvorn::HSoundManager::Instance()->SetEffectVolume(effects);
}

} // namespace

GameStart::GameStart(ZarvoSettings settings, std::string databasePath)
    : _settings(std::move(settings)), _databasePath(std::move(databasePath)) {}

GameStart::~GameStart() { End(); }

bool GameStart::Begin(const std::optional<std::string>& uuid, const char* scene) {
  if (_settings.serverUrl.empty()) {
    if (!StartBundledServer()) return false;
  } else {
    _serverUrl = _settings.serverUrl;
  }
  NetworkManager::Configure({_serverUrl, _serverUrl + "/api/", _settings.guestId, _settings.guestPassword, ""});
  RegisterNetTypes();
  Halvorn::Zarvo::RegisterLobbyTypes();
  Halvorn::Zarvo::RegisterGameWindowTypes();
  // Without its splash the game still starts, straight in the main scene.
  if (!Corvel::EngineScene::Build(scene)) {
    if (std::string_view(scene) == kMainScene || !Corvel::EngineScene::Build(kMainScene)) return false;
    Corvel::Log::Warning("GameStart: no splash at '{0}'; the main scene opens at once", scene);
  }
  NetworkManager::Run(ApplyVolumes(_settings.musicVolume, _settings.effectVolume));
  if (uuid || _linkCode) {
    if (auto* link = Corvel::World::Current().FindObjectOfType<DeepLinkManager>(Corvel::IncludeInactive::Yes)) {
      if (uuid) link->DeepLinkHandle(*uuid);
      if (_linkCode) link->DeepLinkCode(*_linkCode);
    }
  }
  return true;
}

// The guest account of the settings is the one the bundled server knows, so
// a school that changed it in the settings signs in as its own guest.
bool GameStart::StartBundledServer() {
  ZarvoPlatform::PlatformOptions options;
  options.port = 0;
  if (!_databasePath.empty()) options.databasePath = _databasePath;
  options.guest = {_settings.guestId, _settings.guestPassword};
  options.log = [](std::string_view line) { Corvel::Log::Info("Platform: {0}", line); };
  _server = std::make_unique<ZarvoPlatform::PlatformServer>(std::move(options));
  const auto started = _server->Start();
  if (!started.ok) {
    Corvel::Log::Error("GameStart: the bundled platform server did not start: {0}", started.error);
    _server.reset();
    return false;
  }
  _serverUrl = _server->BaseUrl();
  return true;
}

void GameStart::End() {
  if (_server) _server->Stop();
  _server.reset();
}

} // namespace ZarvoApp
