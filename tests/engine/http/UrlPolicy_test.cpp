/*
 * Checks which URLs may be requested and how the host is taken out of a URL. Https may go to any
 * host, plain http just to the loopback addresses, and other schemes or an empty host are refused.
 */
#include "engine/http/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlPolicy, HttpsAnywhereAndPlainHttpOnlyToThisMachine) {
  struct Case { const char* url; bool allowed; };
  const Case cases[] = {
      {"https://platform.school.example/api/game/login", true},
      {"HTTPS://platform.school.example", true},
      {"http://127.0.0.1:8080/api/", true},
      {"http://127.4.5.6/", true},
      {"http://localhost:9000", true},
      {"http://[::1]:9000/api", true},
      {"http://user@127.0.0.1/", true},
      {"http://192.168.0.10/api/", false},
      {"http://platform.school.example/api/", false},
      {"http://127.0.0.1.attacker.example/", false},
      {"http://localhost.attacker.example/", false},
      {"http://127.0.0.1@attacker.example/", false},
      {"http://1270.0.0.1/", false},
      {"http://127.0.0.256/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"", false},
  };
  // UrlRefusal returns a value when it refuses, so an empty optional means allowed.
  for (const auto& c : cases) EXPECT_EQ(!Corvel::UrlRefusal(c.url).has_value(), c.allowed) << c.url;
}

TEST(UrlPolicy, HostIsWhatTheConnectionGoesTo) {
  EXPECT_EQ(Corvel::UrlHost("http://Example.COM:80/a?b#c"), "example.com");
  EXPECT_EQ(Corvel::UrlHost("https://[::1]:443/"), "::1");
  // User info runs up to the last @, so the host here is host and not b@host.
  EXPECT_EQ(Corvel::UrlHost("http://a@b@host/x"), "host");
  EXPECT_EQ(Corvel::UrlHost("mailto:x"), "");
}

} // namespace
