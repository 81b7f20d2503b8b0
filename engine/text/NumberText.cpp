#include "engine/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/DecimalDigits.h"

namespace Corvel {

namespace {

// Digits that any float (double) needs to read back exactly; the general form
// keeps fixed notation up to this many integral digits.
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleRoundTripDigits = 17;

// Exponents beyond this are clamped while reading. Such a value is far
// outside the float range unless the text also has about a million digits.
constexpr long long kExponentClamp = 1'000'000;
// Decimal exponents of the first significant digit that certainly overflow
// (1e39 > 3.4e38) or underflow (below half the smallest subnormal, 1.4e-45).
constexpr long long kOverflowExponent = 39;
constexpr long long kUnderflowExponent = -47;

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsWhite(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The digits of a decimal as written, before it becomes a float.
struct DecimalText {
  bool negative = false;
  std::string digits; // integral then fractional digits, separators removed
  long long pointPos = 0; // digits before the point
  long long exponent = 0;
};

// Reads "e", an optional sign and digits at `i`. An "e" without digits is not
// an exponent: it stays unread, and the end check then fails ("1e" is text).
void ReadExponent(std::string_view text, size_t& i, long long& exponent) {
  const size_t n = text.size();
  if (i >= n || (text[i] != 'e' && text[i] != 'E')) {
    return;
  }
  size_t j = i + 1;
  bool negative = false;
  if (j < n && (text[j] == '+' || text[j] == '-')) {
    negative = text[j] == '-';
    ++j;
  }
  if (j >= n || !IsDigit(text[j])) {
    return;
  }
  for (; j < n && IsDigit(text[j]); ++j) {
    exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentClamp);
  }
  exponent = negative ? -exponent : exponent;
  i = j;
}

std::optional<DecimalText> ScanDecimal(std::string_view text) {
  DecimalText d;
  size_t i = 0;
  const size_t n = text.size();
  // White space may come before the sign but not between sign and digits.
  while (i < n && IsWhite(text[i])) {
    ++i;
  }
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    d.negative = text[i] == '-';
    ++i;
  }
  // Group separators only count after a digit and before the point.
  for (; i < n && (IsDigit(text[i]) || (text[i] == ',' && !d.digits.empty())); ++i) {
    if (text[i] != ',') {
      d.digits.push_back(text[i]);
    }
  }
  d.pointPos = static_cast<long long>(d.digits.size());
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDigit(text[i]); ++i) {
      d.digits.push_back(text[i]);
    }
  }
  if (d.digits.empty()) {
    return std::nullopt;
  }
  ReadExponent(text, i, d.exponent);
  while (i < n && IsWhite(text[i])) {
    ++i;
  }
  if (i != n) {
    return std::nullopt;
  }
  return d;
}

float ToFloat(const DecimalText& d) {
  const float signedZero = d.negative ? -0.0f : 0.0f;
  size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return signedZero;
  }
  size_t last = d.digits.find_last_not_of('0');
  // Decimal exponent of the first significant digit.
  long long exponent = d.pointPos - 1 - static_cast<long long>(first) + d.exponent;
  const float infinity = d.negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  if (exponent >= kOverflowExponent) {
    return infinity;
  }
  if (exponent <= kUnderflowExponent) {
    return signedZero;
  }
  // Normalised as "d.ddd e<exponent>" for the correctly rounded conversion.
  std::string normal;
  normal.reserve(last - first + 8);
  normal.push_back(d.digits[first]);
  if (last > first) {
    normal.push_back('.');
    normal.append(d.digits, first + 1, last - first);
  }
  normal.push_back('e');
  normal += std::to_string(exponent);
  float value = 0;
  auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return exponent > 0 ? infinity : signedZero;
  }
  return d.negative ? -value : value;
}

std::optional<float> ParseSymbol(std::string_view text) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  text = TrimWhite(text);
  if (EqualsIgnoreCase(text, "Infinity")) {
    return kInfinity;
  }
  if (EqualsIgnoreCase(text, "-Infinity")) {
    return -kInfinity;
  }
  if (EqualsIgnoreCase(text, "NaN")) {
    return nan;
  }
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (EqualsIgnoreCase(text, "Infinity")) {
      return kInfinity;
    }
    if (EqualsIgnoreCase(text, "NaN")) {
      return nan;
    }
  } else if (text.starts_with('-') && EqualsIgnoreCase(text.substr(1), "NaN")) {
    return nan;
  }
  return std::nullopt;
}

template <class F> std::string GeneralText(F value, int roundTripDigits) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-Infinity" : "Infinity";
  }
  DecimalDigits digits = DecimalDigits::Shortest(value);
  // Short digit rows keep fixed notation up to the round-trip width, so 1E+08
  // reads "100000000" rather than switching after its single digit.
  int maxDigits = std::max(static_cast<int>(digits.Digits().size()), roundTripDigits);
  return digits.ToGeneral(maxDigits, 'E');
}

} // namespace

ParsedNumber ParseNumber(std::string_view text) {
  if (std::optional<DecimalText> decimal = ScanDecimal(text)) {
    return {ToFloat(*decimal), false};
  }
  if (std::optional<float> symbol = ParseSymbol(text)) {
    return {*symbol, false};
  }
  return {0.0f, true};
}

float ParseNumberOr0(std::string_view text) { return ParseNumber(text).value; }

std::string NumberToText(float value) { return GeneralText(value, kFloatRoundTripDigits); }

std::string NumberToText(double value) { return GeneralText(value, kDoubleRoundTripDigits); }

} // namespace Corvel
