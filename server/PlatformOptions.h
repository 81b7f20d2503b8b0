#pragma once
// How a platform server runs: where it listens, where its database lives,
// the guest account, how long a sign-in key lasts. The defaults are what
// the game's installation settings expect of the bundled server.
#include "server/HttpLimits.h"
#include "server/KeyWriteLimiter.h"
#include "server/PlatformStore.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

// The game's number on the platform ("gameNo", "gameId").
inline constexpr std::string_view kGameNumber = "18";

inline constexpr const char* kDefaultListenHost = "127.0.0.1";
inline constexpr int kDefaultPort = 18018;
// The guest account every installation knows. It is no secret (every copy
// of the game carries it) but it is still a setting, so a school can change
// it together with the game's settings.
inline constexpr const char* kDefaultGuestLoginId = "guest";
inline constexpr const char* kDefaultGuestPassword = "zarvo-guest";
// A school day and then some: a key handed out in the morning still
// carries the afternoon's level clears.
inline constexpr std::int64_t kDefaultKeyLifetimeSeconds = 12 * 60 * 60;
// Long enough for a launcher to open the game, short enough that a link
// found later in a history or a process list is worth nothing.
inline constexpr std::int64_t kDefaultLinkCodeLifetimeSeconds = 60;

// The database used when none is named: zarvo/platform.sqlite3 under
// $XDG_DATA_HOME, else under ~/.local/share, where the game keeps its data.
std::string DefaultDatabasePath();

struct PlatformOptions {
  std::string listenHost = kDefaultListenHost;
  int port = kDefaultPort; // 0 picks a free port; PlatformServer::Port tells which
  std::string databasePath = DefaultDatabasePath();
  std::string tlsCertificate; // both set: HTTPS
  std::string tlsPrivateKey;
  bool insecureLan = false; // plain HTTP on an address other than loopback
  // The name pupils' games use for this server when it is neither a number
  // nor the listen address ("zarvo.school.lan"); other names are refused.
  std::string hostName;
  GuestAccount guest{kDefaultGuestLoginId, kDefaultGuestPassword};
  std::int64_t keyLifetimeSeconds = kDefaultKeyLifetimeSeconds;
  std::int64_t linkCodeLifetimeSeconds = kDefaultLinkCodeLifetimeSeconds;
  HttpLimits http;
  // Records one sign-in key may write (clears, play time, stars).
  KeyWriteRule writesPerKey;
  // Seconds since the epoch; tests move it to expire keys.
  std::function<std::int64_t()> now = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // One line per start, stop and failure; never a password or key.
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

} // namespace ZarvoPlatform
