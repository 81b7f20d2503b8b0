// HTTPS with a certificate the client verifies, as a school's server runs.
#include "PlatformFixture.h"
#include "TestCertificate.h"

namespace ZarvoPlatformTest {
namespace {

// Each test starts its own server, because the certificate files are part of the options it is
// built from. The server is a local of the test body and is destroyed before `folder`, so its
// database and key files exist for as long as it runs.
class TlsTest : public ::testing::Test {
protected:
  ZarvoPlatform::PlatformOptions Options(const CertificateFiles& files) {
    ZarvoPlatform::PlatformOptions options;
    // Port 0 lets the system choose a free port; Port() gives the real one once Start() has
    // succeeded.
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
  // A self-signed certificate is its own issuer, so trusting this file as the authority is what
  // lets verification succeed.
  secure.set_ca_cert_path(files.certificate.c_str());
  secure.enable_server_certificate_verification(true);
  httplib::Params guest{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}};
  Reply reply = ReadReply(secure.Post("/api/game/login", guest));
  EXPECT_EQ(reply.Code(), 1) << reply.body.dump();

  // Plain HTTP to the same port gets no answer.
  httplib::Client plain("127.0.0.1", server.Port());
  // An httplib result is true for any HTTP answer, even an error status. False means that the
  // exchange broke down before one arrived.
  EXPECT_FALSE(plain.Post("/api/game/login", httplib::Params{{"gameNo", "18"}}));
}

// Over HTTPS the teacher's session cookie is never sent in clear.
TEST_F(TlsTest, TheDashboardsCookieIsSecureOverHttps) {
  CertificateFiles files = WriteTestCertificate(folder.Path());
  ZarvoPlatform::PlatformServer server(Options(files));
  ASSERT_TRUE(server.Start().ok);
  ASSERT_TRUE(server.Store().AddTeacher("kim", "chalk-dust"));
  httplib::SSLClient secure("127.0.0.1", server.Port());
  secure.set_ca_cert_path(files.certificate.c_str());
  secure.enable_server_certificate_verification(true);
  auto result = secure.Post("/teacher/api/sign-in", httplib::Params{{"login", "kim"}, {"password", "chalk-dust"}});
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 200) << result->body;
  const std::string cookie = result->get_header_value("Set-Cookie");
  // Matching the end of the header fixes the order of the attributes too, with Secure last.
  EXPECT_TRUE(cookie.ends_with("; HttpOnly; SameSite=Strict; Secure")) << cookie;
}

// Only TLS 1.2 ciphers with forward secrecy and authenticated encryption
// are offered; TLS 1.3 is always both.
TEST_F(TlsTest, OnlyModernCiphersAreSpoken) {
  CertificateFiles files = WriteTestCertificate(folder.Path());
  ZarvoPlatform::PlatformServer server(Options(files));
  ASSERT_TRUE(server.Start().ok);
  struct Case {
    const char* ciphers;
    // The cipher list governs TLS 1.2 and below. Without this cap the client could settle on TLS
    // 1.3, and the rows that expect a refusal would be answered.
    int maxVersion;
    bool answered;
  };
  // The two refused ECDHE rows do have forward secrecy, but they use CBC with a separate MAC,
  // which is not authenticated encryption. The ALL row lowers OpenSSL's security level so that the
  // client itself is willing to speak TLS 1.1.
  const Case cases[] = {
      {"ECDHE-ECDSA-AES128-GCM-SHA256", TLS1_2_VERSION, true},
      {"ECDHE-ECDSA-CHACHA20-POLY1305", TLS1_2_VERSION, true},
      {"ECDHE-ECDSA-AES128-SHA", TLS1_2_VERSION, false},
      {"ECDHE-ECDSA-AES256-SHA384", TLS1_2_VERSION, false},
      {"ALL:@SECLEVEL=0", TLS1_1_VERSION, false},
      {"DEFAULT", TLS1_3_VERSION, true},
  };
  for (const Case& c : cases) {
    httplib::SSLClient secure("127.0.0.1", server.Port());
    secure.set_ca_cert_path(files.certificate.c_str());
    secure.enable_server_certificate_verification(true);
    // If the client's library knew none of the ciphers, a row expecting no answer would pass
    // without testing the server.
    ASSERT_EQ(SSL_CTX_set_cipher_list(secure.ssl_context(), c.ciphers), 1) << c.ciphers;
    SSL_CTX_set_max_proto_version(secure.ssl_context(), c.maxVersion);
    // The minimum has to lie below the 1.1 maximum; otherwise the client would have no version to
    // offer and would fail by itself.
    if (c.maxVersion < TLS1_2_VERSION) SSL_CTX_set_min_proto_version(secure.ssl_context(), TLS1_VERSION);
    auto result = secure.Post("/api/game/login", httplib::Params{{"gameNo", "18"}});
    // Whether an answer came is all that counts; the login lacks a name and password, and its
    // outcome is ignored.
    EXPECT_EQ(static_cast<bool>(result), c.answered) << c.ciphers << " " << c.maxVersion;
  }
}

TEST_F(TlsTest, TheServerWillNotStartWithoutAUsableCertificate) {
  CertificateFiles files = WriteTestCertificate(folder.Path());
  CertificateFiles missingKey{files.certificate, folder.Path() / "none.pem"};
  CertificateFiles swapped{files.privateKey, files.certificate};
  CertificateFiles onlyCertificate{files.certificate, ""};
  // A key file that does not exist, the two files exchanged, and a certificate with no key given.
  // In the last case the server must refuse to start and not fall back to plain HTTP.
  for (const CertificateFiles& bad : {missingKey, swapped, onlyCertificate}) {
    ZarvoPlatform::PlatformServer server(Options(bad));
    EXPECT_FALSE(server.Start().ok) << bad.certificate << " " << bad.privateKey;
  }
}

} // namespace
} // namespace ZarvoPlatformTest
