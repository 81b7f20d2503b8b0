#pragma once
// Numbers as the block language reads and writes them. Every value is text;
// a text that parses as a culture-independent decimal is also a number, and
// arithmetic results go back to text in the general decimal form. Neither
// direction depends on the machine's locale.
#include <string>
#include <string_view>

namespace Corvel {

struct ParsedNumber {
  float value = 0;
  bool isText = false;
};

// Reads a 32-bit float: white space around it, an optional "+" or "-", digits
// with "," separators anywhere after the first integral digit (" 1,000 " is
// 1000, "1,2" is 12), an optional "." fraction and an optional exponent
// ("e" or "E", optional sign, digits). "Infinity", "-Infinity" and "NaN"
// (any letter case, "+" allowed) are the non-finite values. Values beyond the
// float range become infinities and are numbers; "-0" is negative zero.
// Anything else (the empty text, ".", "1e", "0x10", "abc") is text: value 0,
// isText true.
ParsedNumber ParseNumber(std::string_view text);
float ParseNumberOr0(std::string_view text);

// The general decimal form: "." as the point, no group separators, integral
// values without a fraction (5 -> "5", 2.5 -> "2.5", -4 -> "-4", -0 -> "-0"),
// the shortest digits that read back to the same value, "Infinity",
// "-Infinity" and "NaN". Scientific notation ("1E+20", "1.5E-07") is used
// when the decimal exponent is below -4 or reaches the type's round-trip
// digit count (9 for float, 17 for double).
std::string NumberToText(float value);
std::string NumberToText(double value);

} // namespace Corvel
