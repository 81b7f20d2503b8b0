#include "app/zarvo/DeepLink.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ZarvoApp;

namespace {

TEST(DeepLink, LoginLinksGiveTheirKey) {
  struct Case {
    const char* link;
    const char* key;
  };
  for (Case c : {Case{"zarvo://login?uuid=abc123", "abc123"}, Case{"ZARVO://login/?uuid=A-b_9", "A-b_9"},
                 Case{"zarvo://login?lang=ko&uuid=key%2D1", "key-1"}}) {
    EXPECT_EQ(ParseDeepLink(c.link), std::optional<std::string>(c.key)) << c.link;
  }
}

TEST(DeepLink, MalformedOrHostileLinksAreRefused) {
  struct Case {
    const char* link;
    const char* why;
  };
  const Case cases[] = {
      {"zarvo://login", "the link carries no uuid"},
      {"zarvo://login?uuid=", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid=a%26userNo%3D1", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid=a%2", "the uuid is not decodable"},
      {"zarvo://login?uuid=a&uuid=b", "the link carries two uuids"},
      {"zarvo://logout?uuid=a", "the link is not a login link"},
      {"http://login?uuid=a", "not a zarvo:// link"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseDeepLink(c.link, &why).has_value()) << c.link;
    EXPECT_EQ(why, c.why) << c.link;
  }
  EXPECT_FALSE(ParseDeepLink("zarvo://login?uuid=" + std::string(129, 'a')).has_value());
  EXPECT_TRUE(ParseDeepLink("zarvo://login?uuid=" + std::string(128, 'a')).has_value());
}

// What a launcher pipes into --uuid-stdin: one line, nothing more is read
// past a key's length.
TEST(DeepLink, AKeyOnStandardInputIsOneLine) {
  struct Case { std::string input; std::optional<std::string> key; const char* why; };
  const Case cases[] = {
      {"k3y-0001_abc\n", "k3y-0001_abc", ""},
      {"k3y-0001_abc\r\nsecond line\n", "k3y-0001_abc", ""},
      {"k3y-0001_abc", "k3y-0001_abc", ""},
      {"", std::nullopt, "standard input carries no key"},
      {"\n", std::nullopt, "standard input carries no key"},
      {"bad key&userNo=1\n", std::nullopt, "standard input carries no sign-in key"},
      {std::string(129, 'a') + "\n", std::nullopt, "standard input carries no sign-in key"},
      {std::string(100'000, 'a'), std::nullopt, "standard input carries no sign-in key"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::string why;
    EXPECT_EQ(ReadSignInKey(in, &why), c.key) << c.input.substr(0, 40);
    EXPECT_EQ(why, c.why) << c.input.substr(0, 40);
  }
  std::istringstream endless(std::string(100'000, 'a'));
  (void)ReadSignInKey(endless);
  EXPECT_LT(endless.tellg(), 200) << "reading stops soon after a key's length";
}

} // namespace
