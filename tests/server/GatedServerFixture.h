#pragma once
// A real platform server on 127.0.0.1 over a real SQLite file, with HTTP
// limits a test may shorten, one pupil signed in, and raw connections from
// other loopback addresses for the clients that misbehave.
#include "RawConnection.h"
#include "TestCertificate.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace ZarvoPlatformTest {

enum class Transport { Plain, Tls };

class GatedServerFixture : public ::testing::Test {
protected:
  void StartServer(const ZarvoPlatform::HttpLimits& limits = {}, Transport transport = Transport::Plain) {
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    options.http = limits;
    if (transport == Transport::Tls) {
      certificate = WriteTestCertificate(folder.Path());
      options.tlsCertificate = certificate.certificate.string();
      options.tlsPrivateKey = certificate.privateKey.string();
    }
    server = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    ZarvoPlatform::ServerStart started = server->Start();
    ASSERT_TRUE(started.ok) << started.error;
    ASSERT_EQ(server->Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    httplib::Client signIn = Game();
    auto answer = signIn.Post("/api/game/login", httplib::Params{{"gameNo", "18"}, {"loginId", "mina"}, {"loginPw", "hunter2"}});
    ASSERT_TRUE(answer);
    key = nlohmann::json::parse(answer->body)["data"]["uuid"].get<std::string>();
  }

  // A star read as the game sends it, on a connection of its own; the
  // answer's "code" (1 for the document), or 0 when none came in `patience`.
  int ReadStars(std::chrono::seconds patience) {
    httplib::Client game = Game();
    game.set_read_timeout(patience);
    auto answer = game.Post("/api/game/get/prog/detail", httplib::Params{{"uuid", key}, {"gameId", "18"}});
    if (!answer) return 0;
    auto body = nlohmann::json::parse(answer->body, nullptr, false);
    return body.is_object() && body["code"].is_number_integer() ? body["code"].get<int>() : 0;
  }

  // A game's client for the server's address, trusting its certificate under TLS.
  httplib::Client Game() const {
    httplib::Client game(server->BaseUrl());
    if (!certificate.certificate.empty()) game.set_ca_cert_path(certificate.certificate.c_str());
    return game;
  }

  // A whole request in raw bytes, as the game's client would write it.
  static std::string FormRequest(const std::string& path, const std::string& form,
                                 const std::string& extraHeaders = {}) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
  }

  ZarvoTest::TempFolder folder;
  CertificateFiles certificate;
  std::unique_ptr<ZarvoPlatform::PlatformServer> server;
  std::string key;
};

} // namespace ZarvoPlatformTest
