/*
 * Checks the text form of HTTP form fields in both directions: escaping one string, joining pairs,
 * and reading them back.
 */
#include "engine/http/FormEncoding.h"

#include <gtest/gtest.h>

namespace {

using Corvel::FormDecode;
using Corvel::FormEncode;
using Corvel::HttpForm;
using Corvel::UrlEscape;

TEST(UrlEscape, KeepsUnreservedAndEscapesEverythingElse) {
  struct Case { const char* text; const char* escaped; };
  // Escaping works on UTF-8 bytes: each of the two Hangul syllables is three bytes long and so
  // becomes three escapes.
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"a&b=c,d", "a%26b%3Dc%2Cd"},
      {"100%", "100%25"},
      {"공룡", "%EA%B3%B5%EB%A3%A1"},
      {"{\"grade1\":[3]}", "%7B%22grade1%22%3A%5B3%5D%7D"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEscape(c.text), c.escaped) << c.text;
}

TEST(FormEncode, JoinsPairsInOrderAndRoundTrips) {
  const HttpForm form{{"gameNo", "18"}, {"loginId", "kim & lee"}, {"loginPw", "p=w+d%"}, {"empty", ""}};
  EXPECT_EQ(FormEncode(form), "gameNo=18&loginId=kim%20%26%20lee&loginPw=p%3Dw%2Bd%25&empty=");
  EXPECT_EQ(FormDecode(FormEncode(form)), form);
}

TEST(FormDecode, ReadsPlusAsSpaceAndKeepsBrokenEscapes) {
  // The empty piece between the two ampersands yields no pair, c without an equals sign gets an
  // empty value, and incomplete or non-hex escapes stay as written.
  const HttpForm expected{{"a", "x y"}, {"b", "%zz"}, {"c", ""}, {"d", "50%"}};
  EXPECT_EQ(FormDecode("a=x+y&b=%zz&&c&d=50%"), expected);
}

} // namespace
