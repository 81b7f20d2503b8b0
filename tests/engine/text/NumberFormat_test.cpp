#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace Corvel {
namespace {

// nullptr as the expected text: the specifier does not apply.
struct IntegerCase {
  std::int64_t value;
  const char* spec;
  const char* text;
};

const IntegerCase kIntegerCases[] = {
    {42, "", "42"},
    {-42, "", "-42"},
    // Zero padding, the sign first.
    {7, "00", "07"},
    {123, "00", "123"},
    {0, "00", "00"},
    {-5, "00", "-05"},
    {5, "D2", "05"},
    {-5, "D2", "-05"},
    {123, "D2", "123"},
    {7, "D", "7"},
    {0, "D0", "0"},
    {7, "d3", "007"},
    {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
    {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
    // Grouping and scaling by thousands.
    {1234567, "#,##0", "1,234,567"},
    {-1234, "#,##0", "-1,234"},
    {0, "#,##0", "0"},
    {999, "#,##0", "999"},
    {1234567, "#,##0,", "1,235"},
    {1234567, "0,,", "1"},
    {1234, "0000000", "0001234"},
    // "#" shows nothing for an insignificant digit, even the only one.
    {0, "#", ""},
    {5, "#.##", "5"},
    {5, "0.00", "5.00"},
    // Sections: positive; negative; zero. An empty section falls back to the first.
    {-5, "0;(0)", "(5)"},
    {5, "0;(0);zero", "5"},
    {0, "0;(0);zero", "zero"},
    {-5, "0;", "-5"},
    {-5, "0;;zero", "-5"},
    // Literals.
    {5, "0' pts'", "5 pts"},
    {5, "\"#\"0", "#5"},
    {5, "\\#0", "#5"},
    {5, "0 점", "5 점"},
    {5, "\\점0", "점5"},
    {5, "0%", "500%"},
    {1234, "0.00E+00", "1.23E+03"},
    {1234, "0.0e0", "1.2e3"},
    {1234, "0E+0 and E+0", "1E+3 and E+0"},
    // Standard forms with fractions and groups.
    {5, "F2", "5.00"},
    {5, "F", "5.00"},
    {-3, "F0", "-3"},
    {1234567, "N", "1,234,567.00"},
    {1234, "N0", "1,234"},
    {-1234, "N1", "-1,234.0"},
    {123, "G", "123"},
    {123456, "G3", "1.23E+05"},
    {125, "G2", "1.3E+02"},
    {123456, "g3", "1.23e+05"},
    {123, "G5", "123"},
    // Specs that do not apply.
    {5, "X", nullptr},
    {5, "C2", nullptr},
    {5, "E2", nullptr},
    {5, "D1001", nullptr},
    {5, "D99999999999999999999", nullptr},
};

TEST(FormatInteger, EachCase) {
  for (const IntegerCase& c : kIntegerCases) {
    SCOPED_TRACE(std::to_string(c.value) + " with \"" + c.spec + "\"");
    std::optional<std::string> text = FormatInteger(c.value, c.spec);
    if (c.text == nullptr) {
      EXPECT_FALSE(text.has_value()) << *text;
    } else {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
    }
  }
}

TEST(FormatUnsigned, BeyondTheSignedRange) {
  EXPECT_EQ(FormatUnsigned(std::numeric_limits<std::uint64_t>::max(), ""), "18446744073709551615");
  EXPECT_EQ(FormatUnsigned(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
}

struct FloatCase {
  float value;
  const char* spec;
  const char* text;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

const FloatCase kFloatCases[] = {
    {2.5f, "", "2.5"},
    // Custom patterns round half away from zero.
    {2.5f, "0", "3"},
    {3.5f, "0", "4"},
    {-2.5f, "0", "-3"},
    {0.5f, "0", "1"},
    {2.25f, "0.0", "2.3"},
    {7.0f, "00", "07"},
    {42.4f, "0", "42"},
    {99.5f, "0", "100"},
    {0.006f, "0.0", "0.0"},
    {0.05f, "0.0", "0.1"},
    // A negative number that rounds to zero keeps its sign, unless a zero
    // section writes it.
    {-0.4f, "0", "-0"},
    {-0.4f, "0;(0);zero", "zero"},
    {-0.0f, "0.0", "-0.0"},
    // Patterns work from seven significant digits, hiding binary noise.
    {0.1f, "0.0000000000", "0.1000000000"},
    {16777216.0f, "#,##0", "16,777,220"},
    {0.256f, "0.0%", "25.6%"},
    {1.5f, "#.##", "1.5"},
    {0.5f, "#.##", ".5"},
    {0.0001234f, "0E0", "1E-4"},
    // Standard forms round an exact half to even.
    {2.5f, "F0", "2"},
    {3.5f, "F0", "4"},
    {0.125f, "F2", "0.12"},
    {0.375f, "F2", "0.38"},
    {2.5f, "F", "2.50"},
    {0.1f, "F10", "0.1000000015"},
    {1e10f, "F0", "10000000000"},
    {-0.001f, "F2", "-0.00"},
    {-1234.5f, "N1", "-1,234.5"},
    {0.5f, "N0", "0"},
    {1234.5f, "N", "1,234.50"},
    {2.5f, "G", "2.5"},
    {1e20f, "g", "1e+20"},
    {1e20f, "G0", "1E+20"},
    {2.5f, "G1", "2"},
    {3.5f, "G1", "4"},
    {1234.5678f, "G3", "1.23E+03"},
    {0.0001234f, "G2", "0.00012"},
    {0.00001234f, "G2", "1.2E-05"},
    // Specs that do not apply, except to the non-finite values, which read
    // the same under every spec.
    {2.5f, "D2", nullptr},
    {2.5f, "X", nullptr},
    {2.5f, "F1001", nullptr},
    {std::numeric_limits<float>::quiet_NaN(), "0.00", "NaN"},
    {kInf, "F2", "Infinity"},
    {-kInf, "D2", "-Infinity"},
};

TEST(FormatFloat, EachCase) {
  for (const FloatCase& c : kFloatCases) {
    SCOPED_TRACE(std::to_string(c.value) + " with \"" + c.spec + "\"");
    std::optional<std::string> text = FormatFloat(c.value, c.spec);
    if (c.text == nullptr) {
      EXPECT_FALSE(text.has_value()) << *text;
    } else {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
    }
  }
}

struct DoubleCase {
  double value;
  const char* spec;
  const char* text;
};

const DoubleCase kDoubleCases[] = {
    {3.14159, "0.00", "3.14"},
    // 1.005 is stored as 1.00499999999999989...: the fifteen-digit pattern
    // path sees 1.005 and rounds up, the exact standard path rounds down.
    {1.005, "0.00", "1.01"},
    {1.005, "F2", "1.00"},
    {0.1 + 0.2, "0.00", "0.30"},
    {0.1 + 0.2, "", "0.30000000000000004"},
    {1234567.891, "N2", "1,234,567.89"},
    {0.285, "F2", "0.28"},
    {0.285, "0.00", "0.29"},
    {-0.001, "F2", "-0.00"},
    {0.5, "0", "1"},
    {1e15, "G", "1000000000000000"},
    {1e17, "G", "1E+17"},
};

TEST(FormatDouble, EachCase) {
  for (const DoubleCase& c : kDoubleCases) {
    SCOPED_TRACE(std::to_string(c.value) + " with \"" + c.spec + "\"");
    std::optional<std::string> text = FormatDouble(c.value, c.spec);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  }
}

} // namespace
} // namespace Corvel
