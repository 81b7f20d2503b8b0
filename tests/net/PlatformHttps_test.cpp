// The game's requests over HTTPS to the bundled server with a certificate
// of its own: verified against the certificate it is given, refused when
// nothing vouches for the server.
#include <gtest/gtest.h>

#include "net/NetFixture.h"
#include "server/PlatformServer.h"
#include "server/TestCertificate.h"
#include "support/TempFolder.h"

namespace {

// The destructor stops the server before any member goes, and members are destroyed in reverse
// order, so folder, declared first, outlives the server whose database and certificate files lie
// in it. guest keeps the account the options start out with, for the tests to sign in as.
class PlatformHttpsTest : public ZarvoTest::NetFixture {
protected:
  PlatformHttpsTest() {
    files = ZarvoPlatformTest::WriteTestCertificate(folder.Path());
    ZarvoPlatform::PlatformOptions options;
    // Port 0 leaves the choice of a free port to the system; the tests read it back from the
    // started server.
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    options.tlsCertificate = files.certificate.string();
    options.tlsPrivateKey = files.privateKey.string();
    guest = options.guest;
    server = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    EXPECT_TRUE(server->Start().ok);
  }
  ~PlatformHttpsTest() override { server->Stop(); }

  Corvel::HttpResponse Post(const std::string& url, const std::string& caFile) {
    Corvel::HttpRequest request = Corvel::HttpRequest::PostForm(url, {{"gameNo", "18"}});
    // An empty caFile names no certificate to verify against, so nothing vouches for the one the
    // server made itself.
    request.caFile = caFile;
    auto task = Corvel::Http::Send(request);
    EXPECT_GE(ZarvoTest::StepUntil(*world, [&] { return task.IsDone(); }), 0);
    return task.Result();
  }

  ZarvoTest::TempFolder folder;
  ZarvoPlatformTest::CertificateFiles files;
  ZarvoPlatform::GuestAccount guest;
  std::unique_ptr<ZarvoPlatform::PlatformServer> server;
};

TEST_F(PlatformHttpsTest, AGuestSignsInOverAVerifiedConnection) {
  NetworkManager::Configure({server->BaseUrl(), "", guest.loginId, guest.password, files.certificate.string()});
  ASSERT_EQ(server->BaseUrl().rfind("https://", 0), 0u);
  NetworkManager::AndroidLogin(true);
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
}

TEST_F(PlatformHttpsTest, AServerNobodyVouchesForIsNotTalkedTo) {
  const std::string port = std::to_string(server->Port());
  const Corvel::HttpResponse unknown = Post("https://127.0.0.1:" + port + "/api/game/login", "");
  EXPECT_EQ(unknown.result, Corvel::HttpResult::ConnectionError);
  // The connection failed before any HTTP answer, so there is no status code to report.
  EXPECT_EQ(unknown.status, 0);
  // The certificate names localhost as well as 127.0.0.1.
  const Corvel::HttpResponse trusted = Post("https://localhost:" + port + "/api/game/login", files.certificate.string());
  EXPECT_EQ(trusted.result, Corvel::HttpResult::Success) << trusted.error;
}

} // namespace
