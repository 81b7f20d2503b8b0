#pragma once
// Starts the game proper in the current world: the platform to talk to (the
// settings' address, or the bundled server run in this process on a free
// loopback port when none is set), the server layer's settings, the sign-in
// key a launcher handed over, and the splash scene, which fades and loads
// the main engine scene with the root, the scene manager, the lobby, the
// main game and the sign-in panel.
//
//   GameStart start(settings);
//   if (!start.Begin(line.uuid)) return 1;
//   app.Run(world);
#include <memory>
#include <optional>
#include <string>

#include "app/zarvo/ZarvoSettings.h"

namespace ZarvoPlatform {
class PlatformServer;
}

namespace ZarvoApp {

class GameStart {
public:
  static constexpr const char* kSplashScene = "04. Scenes/Splash";
  static constexpr const char* kMainScene = "04. Scenes/ZvMain";

  // `databasePath` empty: the bundled server keeps its default database.
  explicit GameStart(ZarvoSettings settings, std::string databasePath = {});
  ~GameStart();
  GameStart(const GameStart&) = delete;
  GameStart& operator=(const GameStart&) = delete;

  // False (logged) when the bundled server cannot start or the main scene
  // is missing; a missing splash leads straight to the main scene.
  bool Begin(const std::optional<std::string>& uuid, const char* scene = kSplashScene);
  // A link's one-time code, traded for a key once the sign-in panel is up;
  // set before Begin.
  void HandOverLinkCode(std::string code) { _linkCode = std::move(code); }
  // Ends the bundled server, after the world has quit.
  void End();

  // Where the game's requests go.
  const std::string& ServerUrl() const { return _serverUrl; }
  ZarvoPlatform::PlatformServer* BundledServer() const { return _server.get(); }

private:
  bool StartBundledServer();

  ZarvoSettings _settings;
  std::string _databasePath;
  std::string _serverUrl;
  std::optional<std::string> _linkCode;
  std::unique_ptr<ZarvoPlatform::PlatformServer> _server;
};

} // namespace ZarvoApp
