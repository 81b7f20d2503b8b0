#include "engine/text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Corvel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct ParseCase {
  const char* text;
  bool isText;
  float value; // compared bit for bit, so -0 and +0 differ; NaN matches NaN
};

const ParseCase kParseCases[] = {
    {"3.5", false, 3.5f},
    {" 1,000 ", false, 1000},
    {"1e3", false, 1000},
    {"-0", false, -0.0f},
    {"abc", true, 0},
    {"", true, 0},
    {"  ", true, 0},
    {"+7", false, 7},
    {"1,2", false, 12},
    {".5", false, 0.5f},
    {"5.", false, 5},
    {"1e", true, 0},
    {"--1", true, 0},
    {"NaN", false, kNaN},
    {"Infinity", false, kInf},
    {"-Infinity", false, -kInf},
    {"1e40", false, kInf},
    {"-1e40", false, -kInf},
    // Separators only between integral digits, never first or after the point.
    {"1,000.5", false, 1000.5f},
    {"1,,2,", false, 12},
    {",5", true, 0},
    {"1.000,5", true, 0},
    // Sign and exponent forms.
    {"- 1", true, 0},
    {"+-1", true, 0},
    {"\t-2.5e-3\n", false, -0.0025f},
    {"1E+2", false, 100},
    {"2.5E-1", false, 0.25f},
    {"1e+", true, 0},
    {"1e-", true, 0},
    {"e5", true, 0},
    {"1 000", true, 0},
    {"1.2.3", true, 0},
    {".", true, 0},
    {"-", true, 0},
    {"0x10", true, 0},
    {"1f", true, 0},
    {"١", true, 0}, // only ASCII digits count
    // The non-finite symbols in any letter case, with a sign where it means something.
    {"infinity", false, kInf},
    {" +Infinity ", false, kInf},
    {"-INFINITY", false, -kInf},
    {"nan", false, kNaN},
    {"+NaN", false, kNaN},
    {"-NaN", false, kNaN},
    {"Inf", true, 0},
    {"- Infinity", true, 0},
    // The edges of the float range.
    {"3.4028235e38", false, std::numeric_limits<float>::max()},
    {"3.4028236e38", false, kInf},
    {"1e-50", false, 0},
    {"-1e-50", false, -0.0f},
    {"1e-45", false, std::numeric_limits<float>::denorm_min()},
    {"1e99999999999999999999", false, kInf},
    {"1e-99999999999999999999", false, 0},
    // Many digits with an exponent that brings them back into range.
    {"100000000000000000000000000000000000000000000e-44", false, 1},
    {"0.000000000000000000000000000000000000000000000000025e50", false, 2.5f},
    // Just above the midpoint between 1 and the next float: a detour through
    // double would land on the midpoint itself and round down to 1.
    {"1.00000005960464478", false, 1.00000011920928955f},
    {"16777217", false, 16777216}, // an exact half goes to even
};

TEST(ParseNumber, EachCase) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.text);
    ParsedNumber parsed = ParseNumber(c.text);
    EXPECT_EQ(parsed.isText, c.isText);
    if (std::isnan(c.value)) {
      EXPECT_TRUE(std::isnan(parsed.value)) << parsed.value;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.value), std::bit_cast<std::uint32_t>(c.value))
          << parsed.value << " expected " << c.value;
    }
  }
}

TEST(ParseNumber, Or0GivesZeroForText) {
  EXPECT_EQ(ParseNumberOr0("12.5"), 12.5f);
  EXPECT_EQ(ParseNumberOr0("twelve"), 0.0f);
}

struct FloatTextCase {
  float value;
  const char* text;
};

const FloatTextCase kFloatTextCases[] = {
    {2.5f, "2.5"},
    {5.0f, "5"},
    {1 / 3.0f, "0.33333334"},
    {-4, "-4"},
    {1e20f, "1E+20"},
    {1e-7f, "1E-07"},
    {1.5e-7f, "1.5E-07"},
    {0.1f, "0.1"},
    {100000, "100000"},
    {kNaN, "NaN"},
    {kInf, "Infinity"},
    {-kInf, "-Infinity"},
    {0.0f, "0"},
    {-0.0f, "-0"},
    // Fixed notation reaches down to an exponent of -4 and up to nine integral digits.
    {0.0001f, "0.0001"},
    {0.00001f, "1E-05"},
    {-0.000123f, "-0.000123"},
    {123456789.0f, "123456790"},
    {100000000, "100000000"},
    {1e9f, "1E+09"},
    {-1.25e10f, "-1.25E+10"},
    {16777216, "16777216"},
    {std::numeric_limits<float>::max(), "3.4028235E+38"},
    {std::numeric_limits<float>::denorm_min(), "1E-45"},
    {0.3f, "0.3"},
    {1.1f - 1.0f, "0.100000024"},
};

TEST(NumberToText, EachFloat) {
  for (const FloatTextCase& c : kFloatTextCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

struct DoubleTextCase {
  double value;
  const char* text;
};

const DoubleTextCase kDoubleTextCases[] = {
    {2.5, "2.5"},
    {-4, "-4"},
    {-0.0, "-0"},
    {1 / 3.0, "0.3333333333333333"},
    {0.1 + 0.2, "0.30000000000000004"},
    {0.0001, "0.0001"},
    {0.00001, "1E-05"},
    // A double keeps fixed notation up to seventeen integral digits.
    {1e15, "1000000000000000"},
    {1e16, "10000000000000000"},
    {1e17, "1E+17"},
    {123456789012.0, "123456789012"},
    {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    {std::numeric_limits<double>::denorm_min(), "5E-324"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(NumberToText, EachDouble) {
  for (const DoubleTextCase& c : kDoubleTextCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

// What a block writes must read back as the very same float, or a variable
// would drift each time it passes through text.
TEST(NumberToText, ReadsBackBitForBit) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_real_distribution<float> everyday(-1000.0f, 1000.0f);
  std::vector<float> values;
  for (int i = 0; i < 3000; ++i) {
    values.push_back(std::bit_cast<float>(anyBits(random)));
    values.push_back(everyday(random));
  }
  for (int e = -149; e <= 127; ++e) {
    float power = std::ldexp(1.0f, e);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0f));
    values.push_back(-power);
  }
  for (float v : values) {
    if (std::isnan(v)) {
      continue;
    }
    std::string text = NumberToText(v);
    ParsedNumber back = ParseNumber(text);
    ASSERT_FALSE(back.isText) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(v))
        << text << " read back as " << back.value;
    ASSERT_EQ(text.find(','), std::string::npos) << text;
  }
}

} // namespace
} // namespace Corvel
