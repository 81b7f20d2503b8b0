/*
 * Turns one number and a specifier into text, or nullopt when the two do not fit together. The
 * four public functions reduce to two paths: floats and doubles share a template, while both
 * integer types become a sign and an unsigned magnitude. Each path classifies the specifier with
 * ReadSpec, deals with the default, invalid and custom kinds first, and only then switches on the
 * standard letter. Rounding and layout are left to DecimalDigits and FormatCustomPattern, except
 * for plain integers, which are written here.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/text/CustomNumberPattern.h"
#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberText.h"

namespace Corvel {

namespace {

// Places after the point under "F" and "N" without a precision.
constexpr int kDefaultDecimals = 2;
// Significant digits a custom pattern works from; more digits of a float or
// double would show binary noise (0.1f is 0.100000001...).
constexpr int kFloatPatternDigits = 7;
constexpr int kDoublePatternDigits = 15;

struct Spec {
  enum class Kind : std::uint8_t { Default, Standard, Custom, Invalid };
  Kind kind = Kind::Default;
  char letter = 0; // as written; compare with Upper()
  int precision = -1; // -1 when the letter stands alone
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// "g" writes its exponent as "e", "G" as "E".
char ExponentChar(char letter) { return letter == 'g' ? 'e' : 'E'; }

// Classifies by shape alone; whether the letter exists or suits the number is decided by the
// callers. "D3" is Standard with precision 3, "0.00" and "D2x" are Custom, and "F1001" is Invalid.
Spec ReadSpec(std::string_view spec) {
  if (spec.empty()) {
    return {};
  }
  if (!IsAsciiLetter(spec[0])) {
    return {Spec::Kind::Custom};
  }
  long long precision = 0;
  size_t i = 1;
  for (; i < spec.size() && IsDigit(spec[i]); ++i) {
    precision = precision * 10 + (spec[i] - '0');
    // Checking inside the loop also keeps `precision` from overflowing on a long run of digits.
    if (precision > kMaxPrecision) {
      return {Spec::Kind::Invalid};
    }
  }
  if (i != spec.size()) {
    return {Spec::Kind::Custom};
  }
  // When `i` is still 1 no digit followed the letter, so "F" gives -1 and takes the default
  // places, while "F0" gives 0 and asks for none.
  return {Spec::Kind::Standard, spec[0], i == 1 ? -1 : static_cast<int>(precision)};
}

// Kept as a template so that the value stays in its own type: 0.1f widened to double would no
// longer have "0.1" as its shortest text.
template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view specText, int patternDigits) {
  // Comes before the specifier is read, so NaN and the infinities yield text even under a
  // specifier that would otherwise return nullopt.
  if (!std::isfinite(value)) {
    return NumberToText(value);
  }
  Spec spec = ReadSpec(specText);
  switch (spec.kind) {
  case Spec::Kind::Default:
    return NumberToText(value);
  case Spec::Kind::Invalid:
    return std::nullopt;
  case Spec::Kind::Custom:
    return FormatCustomPattern(DecimalDigits::Significant(value, patternDigits), specText);
  case Spec::Kind::Standard:
    break;
  }
  int decimals = spec.precision < 0 ? kDefaultDecimals : spec.precision;
  switch (Upper(spec.letter)) {
  case 'F':
    return DecimalDigits::Fixed(value, decimals).ToFixed(decimals, false);
  case 'N':
    return DecimalDigits::Fixed(value, decimals).ToFixed(decimals, true);
  case 'G':
    // "G" and "G0" both mean the shortest round-trip digits. Finite text from NumberToText has an
    // "E" only as its exponent mark, so the replacement touches nothing else.
    if (spec.precision <= 0) {
      std::string text = NumberToText(value);
      std::replace(text.begin(), text.end(), 'E', ExponentChar(spec.letter));
      return text;
    }
    return DecimalDigits::Significant(value, spec.precision).ToGeneral(spec.precision, ExponentChar(spec.letter));
  // "D" ends here for floats and doubles, along with unknown letters.
  default:
    return std::nullopt;
  }
}

// The minimum counts digits and not the sign, so -5 with `minDigits` 3 becomes "-005". A number
// that is already longer is written in full.
std::string PlainDecimal(bool negative, std::uint64_t magnitude, int minDigits) {
  // The largest 64-bit magnitude has 20 digits, so to_chars cannot run out of room and its error
  // code needs no check.
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
  std::string out;
  if (negative) {
    out.push_back('-');
  }
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  out += digits;
  return out;
}

std::optional<std::string> FormatIntegral(bool negative, std::uint64_t magnitude, std::string_view specText) {
  Spec spec = ReadSpec(specText);
  DecimalDigits number = DecimalDigits::Integer(negative, magnitude);
  switch (spec.kind) {
  case Spec::Kind::Default:
    return PlainDecimal(negative, magnitude, 1);
  case Spec::Kind::Invalid:
    return std::nullopt;
  case Spec::Kind::Custom:
    return FormatCustomPattern(number, specText);
  case Spec::Kind::Standard:
    break;
  }
  int decimals = spec.precision < 0 ? kDefaultDecimals : spec.precision;
  switch (Upper(spec.letter)) {
  case 'D':
    // Raises both -1 (no precision) and 0 to one digit, so "D" and "D0" print the same.
    return PlainDecimal(negative, magnitude, std::max(spec.precision, 1));
  case 'F':
    return number.ToFixed(decimals, false);
  case 'N':
    return number.ToFixed(decimals, true);
  case 'G':
    if (spec.precision <= 0) {
      return PlainDecimal(negative, magnitude, 1);
    }
    // Integers round an exact half away from zero here, unlike floats and doubles under "G", which
    // go to the even digit. With "G2", 125 rounds to 130 rather than 120.
    number.RoundHalfAwayFromZero(spec.precision);
    return number.ToGeneral(spec.precision, ExponentChar(spec.letter));
  default:
    return std::nullopt;
  }
}

} // namespace

std::optional<std::string> FormatFloat(float value, std::string_view spec) {
  return FormatFloating(value, spec, kFloatPatternDigits);
}

std::optional<std::string> FormatDouble(double value, std::string_view spec) {
  return FormatFloating(value, spec, kDoublePatternDigits);
}

std::optional<std::string> FormatInteger(std::int64_t value, std::string_view spec) {
  // The magnitude of INT64_MIN does not fit in int64, so negate in uint64.
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FormatIntegral(value < 0, magnitude, spec);
}

std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view spec) {
  return FormatIntegral(false, value, spec);
}

} // namespace Corvel
