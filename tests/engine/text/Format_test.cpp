/*
 * Checks text formatting with numbered placeholders, mostly through a table that pairs a pattern
 * and its arguments with the exact text expected. One test runs the whole table through
 * FormatArgs, and the others cover the variadic Format and the conversion of a single FormatArg.
 * The rule behind many rows is that a placeholder which cannot be filled stays as written while
 * the rest of the pattern is still formatted. The table is constant and the only thing shared, so
 * the tests can run in any order.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Corvel {
namespace {

// One row of the table. The name appears only in failure messages, and the arguments may mix
// numbers, texts and bools within a row.
struct FormatCase {
  const char* name;
  const char* pattern;
  std::vector<FormatArg> args;
  const char* text;
};

const std::vector<FormatCase>& FormatCases() {
  // The specifier is applied before the alignment: for "{0,4:00}" the 7 becomes "07" and is then
  // padded to four characters. A brace that opens inside a placeholder turns the outer one into
  // plain text: in "{0:0{1}}" the "{0:0" is kept, "{1}" gives 6 and the last brace is literal,
  // which makes "{0:06}".
  static const std::vector<FormatCase> cases = {
      {"plain argument", "{0}", {5}, "5"},
      {"two-digit pattern", "{0:00}", {7}, "07"},
      {"two-digit pattern on a wide number", "{0:00}", {123}, "123"},
      {"D2", "{0:D2}", {3}, "03"},
      {"D2 keeps the sign first", "{0:D2}", {-5}, "-05"},
      {"whole-number pattern rounds half away from zero", "{0:0}", {2.5f}, "3"},
      {"level path", "01. Levels/Level{0:00}-{1:00}", {1, 3}, "01. Levels/Level01-03"},
      {"two placeholders", "{0:00}-{1:00}", {1, 3}, "01-03"},
      {"elapsed time", "{0:D2} : {1:D2}", {3, 7}, "03 : 07"},
      {"percent label", "{0:0} %", {42.4f}, "42 %"},
      {"same argument twice, out of order", "{1}{0}{1}", {"a", "b"}, "bab"},
      {"literal braces", "{{0}}", {5}, "{0}"},
      {"literal braces around a placeholder", "{{{0}}}", {5}, "{5}"},
      {"float argument", "{0}", {2.5f}, "2.5"},
      {"float argument without a fraction", "{0}", {5.0f}, "5"},
      {"negative zero float", "{0}", {-0.0f}, "-0"},
      {"double argument", "{0}", {0.1 + 0.2}, "0.30000000000000004"},
      {"string argument", "Load EnvSound:{0}", {std::string("Rain")}, "Load EnvSound:Rain"},
      {"path joined without separator", "{0}{1}", {"Windows/", "Lobby"}, "Windows/Lobby"},
      {"Korean pattern", "비어 있는 타일이 있습니다. {0}x{1}", {9, 9}, "비어 있는 타일이 있습니다. 9x9"},
      {"Korean argument", "[{0}]", {"공룡"}, "[공룡]"},
      {"bool arguments", "{0}/{1}", {true, false}, "True/False"},
      {"char argument is a letter", "{0}", {'A'}, "A"},
      {"a text ignores the specifier", "{0:00}", {"7"}, "7"},
      {"a bool ignores the specifier", "{0:D2}", {true}, "True"},
      {"standard specs", "{0:F2} {1:N0}", {3.14159, 1234567}, "3.14 1,234,567"},
      {"spaces after the index", "{0 }", {5}, "5"},
      {"empty spec", "{0:}", {5}, "5"},
      // Alignment counts characters, so Korean text pads like Latin text.
      {"right aligned", "[{0,5}]", {42}, "[   42]"},
      {"left aligned", "[{0,-5}]", {42}, "[42   ]"},
      {"aligned with a spec", "[{0,4:00}]", {7}, "[  07]"},
      {"aligned Korean text", "[{0,3}]", {"공룡"}, "[ 공룡]"},
      {"width smaller than the text", "[{0,1}]", {"long"}, "[long]"},
      {"spaces around the width", "[{0 , -3 :0}]", {1}, "[1  ]"},
      // Bad placeholders stay as written; the rest is still formatted.
      {"missing argument", "{1}", {5}, "{1}"},
      {"missing argument beside a good one", "{0} and {1}", {5}, "5 and {1}"},
      {"no arguments at all", "{0}", {}, "{0}"},
      {"unclosed at the end", "{0:00}-{1", {1, 3}, "01-{1"},
      {"unclosed before another placeholder", "{0 and {1}", {5, 6}, "{0 and 6"},
      {"not an index", "{x}-{0}", {5}, "{x}-5"},
      {"empty placeholder", "{}", {5}, "{}"},
      {"space before the index", "{ 0}", {5}, "{ 0}"},
      {"spec that does not fit the argument", "{0:D2}|{1}", {2.5f, 1}, "{0:D2}|1"},
      {"unknown standard spec", "{0:X}", {255}, "{0:X}"},
      {"width without digits", "{0,}", {5}, "{0,}"},
      {"width too large", "{0,1000000}", {5}, "{0,1000000}"},
      {"index too large", "{1000000}", {5}, "{1000000}"},
      {"lone closing brace", "a } b {0}", {5}, "a } b 5"},
      {"brace inside a spec", "{0:0{1}}", {5, 6}, "{0:06}"},
  };
  return cases;
}

TEST(Format, EachCase) {
  for (const FormatCase& c : FormatCases()) {
    // Expectations do not stop the loop, so one run reports all failing rows, each under its name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatArgs(c.pattern, c.args), c.text);
  }
}

TEST(Format, VariadicFormTakesEveryIntegerType) {
  // The 8-bit integer types are character types in C++, yet they must print as numbers here, while
  // the table expects a plain char to print as a letter.
  EXPECT_EQ(Format("{0} {1} {2} {3}", std::int8_t{-5}, std::uint8_t{200}, std::int16_t{-300}, 40000u), "-5 200 -300 40000");
  // This value does not fit a signed 64-bit integer, and the one below has no positive
  // counterpart, so neither survives a detour through the other's range or a simple change of
  // sign.
  EXPECT_EQ(Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Format("{0:00}", std::size_t{4}), "04");
}

TEST(Format, VariadicFormTakesTexts) {
  std::string owned = "egg";
  std::string_view view = "meat";
  const char* pointer = nullptr;
  // A null text pointer counts as an empty text, so its placeholder is filled with nothing instead
  // of staying as written.
  EXPECT_EQ(Format("{0} {1} {2} [{3}]", owned, view, std::string("tmp"), pointer), "egg meat tmp []");
}

TEST(Format, WithoutArgumentsStillReadsBraces) {
  // Without arguments the pattern is still scanned: doubled braces shrink to single ones, and
  // "{0}" stays because nothing can fill it.
  EXPECT_EQ(Format("{{x}} {0}"), "{x} {0}");
  EXPECT_EQ(Format("plain"), "plain");
}

TEST(FormatArg, ToTextReportsASpecThatDoesNotApply) {
  EXPECT_EQ(FormatArg(3).ToText("D3"), "003");
  // D needs a whole number, so the result is empty for 2.5. The table shows the same mismatch
  // inside a pattern, where "{0:D2}" is left standing. A text, as below, ignores the specifier
  // instead of failing.
  EXPECT_FALSE(FormatArg(2.5).ToText("D3").has_value());
  EXPECT_EQ(FormatArg("x").ToText("D3"), "x");
}

} // namespace
} // namespace Corvel
