// HTTPS with a certificate the client verifies, as a school's server runs.
#include "PlatformFixture.h"
#include "TestCertificate.h"

namespace ZarvoPlatformTest {
namespace {

// Both tests keep the certificate, the key and the database in this one folder, so they all go
// when the fixture does.
class TlsTest : public ::testing::Test {
protected:
  ZarvoPlatform::PlatformOptions Options(const CertificateFiles& files) {
    ZarvoPlatform::PlatformOptions options;
    // Port 0 lets the system pick a free port; the real number is read from Port() once Start()
    // has succeeded.
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    options.tlsCertificate = files.certificate.string();
    options.tlsPrivateKey = files.privateKey.string();
    return options;
  }

  ZarvoTest::TempFolder folder;
};

TEST_F(TlsTest, AVerifyingClientSignsInOverHttps) {
  CertificateFiles files = WriteTestCertificate(folder.Path());
  ZarvoPlatform::PlatformServer server(Options(files));
  ASSERT_TRUE(server.Start().ok);
  EXPECT_EQ(server.BaseUrl(), "https://127.0.0.1:" + std::to_string(server.Port()));

  httplib::SSLClient secure("127.0.0.1", server.Port());
  // A self-signed certificate is its own issuer, so the client must be handed it as the authority,
  // or verification would reject the server.
  secure.set_ca_cert_path(files.certificate.c_str());
  secure.enable_server_certificate_verification(true);
  Reply reply = ReadReply(
      secure.Post("/api/game/login", httplib::Params{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}}));
  EXPECT_EQ(reply.Code(), 1) << reply.body.dump();

  // Plain HTTP to the same port gets no answer.
  httplib::Client plain("127.0.0.1", server.Port());
  // The result is false only when no HTTP response arrived at all; an error status such as 404
  // would still count as true and fail this check.
  EXPECT_FALSE(plain.Post("/api/game/login", httplib::Params{{"gameNo", "18"}}));
}

TEST_F(TlsTest, TheServerWillNotStartWithoutAUsableCertificate) {
  CertificateFiles files = WriteTestCertificate(folder.Path());
  CertificateFiles missingKey{files.certificate, folder.Path() / "none.pem"};
  // Both files exist here, but each holds the other's kind of PEM, so checking that the paths
  // exist would not be enough.
  CertificateFiles swapped{files.privateKey, files.certificate};
  CertificateFiles onlyCertificate{files.certificate, ""};
  for (const CertificateFiles& bad : {missingKey, swapped, onlyCertificate}) {
    ZarvoPlatform::PlatformServer server(Options(bad));
    EXPECT_FALSE(server.Start().ok) << bad.certificate << " " << bad.privateKey;
  }
}

} // namespace
} // namespace ZarvoPlatformTest
