#include "app/zarvo/DeepLink.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ZarvoApp;

namespace {

TEST(DeepLink, LoginLinksGiveTheirKeyOrCode) {
  using Kind = LinkSignIn::Kind;
  struct Case {
    const char* link;
    LinkSignIn carried;
  };
  // The scheme matches in capitals too, a slash may precede the query, and other parameters such
  // as lang are passed over. Values are percent-decoded: key%2D1 becomes key-1.
  const Case cases[] = {
      {"zarvo://login?uuid=abc123", {Kind::Key, "abc123"}},
      {"ZARVO://login/?uuid=A-b_9", {Kind::Key, "A-b_9"}},
      {"zarvo://login?lang=ko&uuid=key%2D1", {Kind::Key, "key-1"}},
      {"zarvo://login?code=0a1b2c", {Kind::Code, "0a1b2c"}},
      {"zarvo://login?lang=ko&code=c%2D1", {Kind::Code, "c-1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDeepLink(c.link), std::optional<LinkSignIn>(c.carried)) << c.link;
}

TEST(DeepLink, MalformedOrHostileLinksAreRefused) {
  struct Case {
    const char* link;
    const char* why;
  };
  // Values are judged after decoding: a%26userNo%3D1 turns into a&userNo=1 and is refused as a
  // key, while a%2 breaks off inside an escape and gets the decoding message instead.
  const Case cases[] = {
      {"zarvo://login", "the link carries no uuid"},
      {"zarvo://login?uuid=", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid=a%26userNo%3D1", "the uuid is empty or not a sign-in key"},
      {"zarvo://login?uuid=a%2", "the uuid is not decodable"},
      {"zarvo://login?uuid=a&uuid=b", "the link carries two uuids"},
      {"zarvo://login?code=a&code=b", "the link carries two codes"},
      {"zarvo://login?code=a&uuid=b", "the link carries both a uuid and a code"},
      {"zarvo://login?code=", "the code is empty or not a link code"},
      {"zarvo://login?code=a%20b", "the code is empty or not a link code"},
      {"zarvo://login?code=%zz", "the code is not decodable"},
      {"zarvo://logout?uuid=a", "the link is not a login link"},
      {"http://login?uuid=a", "not a zarvo:// link"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseDeepLink(c.link, &why).has_value()) << c.link;
    EXPECT_EQ(why, c.why) << c.link;
  }
  // The longest accepted key is 128 characters; one more is refused.
  EXPECT_FALSE(ParseDeepLink("zarvo://login?uuid=" + std::string(129, 'a')).has_value());
  EXPECT_TRUE(ParseDeepLink("zarvo://login?uuid=" + std::string(128, 'a')).has_value());
}

// What a launcher pipes into --uuid-stdin: one line, nothing more is read
// past a key's length.
TEST(DeepLink, AKeyOnStandardInputIsOneLine) {
  struct Case { std::string input; std::optional<std::string> key; const char* why; };
  // The line may end in a newline, a carriage return and newline, or simply the end of input. An
  // empty line counts as no key, whereas a malformed or overlong one gets the other message.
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
    // Only the first 40 characters are shown on failure, as one input is 100,000 long.
    EXPECT_EQ(ReadSignInKey(in, &why), c.key) << c.input.substr(0, 40);
    EXPECT_EQ(why, c.why) << c.input.substr(0, 40);
  }
  // There is no newline here, so only a length limit can stop the reading before the input ends.
  std::istringstream endless(std::string(100'000, 'a'));
  (void)ReadSignInKey(endless);
  EXPECT_LT(endless.tellg(), 200) << "reading stops soon after a key's length";
}

} // namespace
