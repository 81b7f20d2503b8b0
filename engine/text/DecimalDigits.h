#pragma once
// A number as a row of decimal digits and a scale, the working form of every
// number-to-text conversion: value = 0.d1d2d3... x 10^scale. The digits carry
// no leading or trailing zeros; zero has no digits. Sources give exact or
// correctly rounded digits; the layouts below turn them into text.
#include <cstdint>
#include <string>

namespace Corvel {

class DecimalDigits {
public:
  // The shortest digits that read back to the same value.
  static DecimalDigits Shortest(float value);
  static DecimalDigits Shortest(double value);
  // Correctly rounded to `count` significant digits (count >= 1); an exact
  // half goes to the even digit.
  static DecimalDigits Significant(double value, int count);
  // Correctly rounded to `decimals` places after the point; an exact half
  // goes to the even digit.
  static DecimalDigits Fixed(double value, int decimals);
  static DecimalDigits Integer(bool negative, std::uint64_t magnitude);

  const std::string& Digits() const { return _digits; }
  int Scale() const { return _scale; }
  bool IsNegative() const { return _negative; }
  bool IsZero() const { return _digits.empty(); }

  void AddToScale(int amount);
  // Keeps the first `pos` digits, rounding half away from zero on the digit
  // that follows. A floating-point zero keeps its sign; an integer's does not.
  void RoundHalfAwayFromZero(int pos);

  // The general layout: fixed notation unless the decimal exponent reaches
  // maxDigits or falls below -4, then "d.dddE+XX" (at least two exponent
  // digits). Includes the minus sign.
  std::string ToGeneral(int maxDigits, char expChar) const;
  // Fixed notation with exactly `decimals` places, "," between groups of
  // three integral digits when asked. Includes the minus sign.
  std::string ToFixed(int decimals, bool groups) const;

private:
  // Reads "ddd.ddd" or "d.ddde+XX" as std::to_chars writes it.
  static DecimalDigits FromChars(const char* first, const char* last, bool negative, bool isFloatingPoint);
  void Trim();

  std::string _digits;
  int _scale = 0;
  bool _negative = false;
  bool _isFloatingPoint = true;
};

// Appends expChar, the exponent's sign ("-" always, "+" when asked) and at
// least minDigits exponent digits.
void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool plusSign);

} // namespace Corvel
