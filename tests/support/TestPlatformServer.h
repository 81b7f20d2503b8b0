#pragma once
// The bundled platform server for tests that sign in against the real one:
// started in this process on a free loopback port, with its database in a
// temporary folder of its own that goes when the server does. Header-only,
// so only the test programs that include it link the server and the
// network layer.
#include <gtest/gtest.h>

#include <string>

#include "net/NetworkManager.h"
#include "server/PlatformServer.h"
#include "support/TempFolder.h"

namespace ZarvoTest {

class TestPlatformServer {
public:
  TestPlatformServer() : _options(Options(_folder)), _server(_options) {
    const auto started = _server.Start();
    EXPECT_TRUE(started.ok) << started.error;
  }
  TestPlatformServer(const TestPlatformServer&) = delete;
  TestPlatformServer& operator=(const TestPlatformServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string BaseUrl() const { return _server.BaseUrl(); }
  ZarvoPlatform::PlatformStore& Store() { return _server.Store(); }
  // Points the game's session at this server, signing guests in with the
  // server's own guest account.
  void ConfigureNetwork() const {
    NetworkManager::Configure({BaseUrl(), "", _options.guest.loginId, _options.guest.password, ""});
  }
  // Also done by the destructor.
  void Stop() { _server.Stop(); }

private:
  static ZarvoPlatform::PlatformOptions Options(const TempFolder& folder) {
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    return options;
  }

  TempFolder _folder;  // first: the database lives in it until the server stops
  ZarvoPlatform::PlatformOptions _options;
  ZarvoPlatform::PlatformServer _server;
};

} // namespace ZarvoTest
