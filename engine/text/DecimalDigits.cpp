/*
 * Turns binary numbers into a digit string plus a scale, and that form into text. The factories
 * let std::to_chars produce the digits of the absolute value, then FromChars splits them from the
 * exponent and Trim normalises the result. Scaling and rounding work on the decimal digits, so no
 * binary error enters after the conversion. ToGeneral and ToFixed only lay out the digits they
 * find, so rounding has to happen before them.
 */
#include "engine/text/DecimalDigits.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Corvel {

namespace {

// Longest integral part of a finite double (about 1.8e308) plus room for the
// point, the exponent and the digits asked for.
constexpr int kCharsBeyondPrecision = 330;

} // namespace

// The scale counts the digits before the point plus the exponent: "1.25e+02" gives digits 125 and
// scale 1 + 2 = 3, that is 0.125 x 10^3. For "0.05" the digits 005 start with scale 1, and Trim
// turns them into 5 with scale -1.
DecimalDigits DecimalDigits::FromChars(const char* first, const char* last, bool negative, bool isFloatingPoint) {
  DecimalDigits d;
  d._negative = negative;
  d._isFloatingPoint = isFloatingPoint;
  int integral = 0;
  bool seenPoint = false;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p == '.') {
      seenPoint = true;
      continue;
    }
    d._digits.push_back(*p);
    if (!seenPoint) {
      ++integral;
    }
  }
  int exponent = 0;
  if (p != last) {
    ++p; // 'e'
    bool negativeExponent = *p == '-';
    // The sign is stepped over by hand because std::from_chars does not accept a leading plus.
    ++p; // sign
    std::from_chars(p, last, exponent);
    exponent = negativeExponent ? -exponent : exponent;
  }
  d._scale = integral + exponent;
  d.Trim();
  return d;
}

void DecimalDigits::Trim() {
  size_t lead = 0;
  while (lead < _digits.size() && _digits[lead] == '0') {
    ++lead;
  }
  _digits.erase(0, lead);
  // Each leading zero dropped moves the first digit one place, so the scale follows; trailing
  // zeros do not affect it.
  _scale -= static_cast<int>(lead);
  while (!_digits.empty() && _digits.back() == '0') {
    _digits.pop_back();
  }
  if (_digits.empty()) {
    _scale = 0;
  }
}

DecimalDigits DecimalDigits::Shortest(float value) {
  char buffer[64];
  // The sign is taken from signbit instead of the text, so a negative zero keeps it even though
  // its digits are trimmed away.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromChars(buffer, result.ptr, std::signbit(value), true);
}

DecimalDigits DecimalDigits::Shortest(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  return FromChars(buffer, result.ptr, std::signbit(value), true);
}

DecimalDigits DecimalDigits::Significant(double value, int count) {
  assert(count >= 1 && "Significant digits asked for fewer than one digit");
  std::vector<char> buffer(static_cast<size_t>(count) + kCharsBeyondPrecision);
  // In scientific format the precision counts only digits after the point, and one more stands
  // before it, hence count - 1.
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                              std::chars_format::scientific, count - 1);
  return FromChars(buffer.data(), result.ptr, std::signbit(value), true);
}

DecimalDigits DecimalDigits::Fixed(double value, int decimals) {
  assert(decimals >= 0 && "Fixed digits asked for a negative number of places");
  std::vector<char> buffer(static_cast<size_t>(decimals) + kCharsBeyondPrecision);
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                              std::chars_format::fixed, decimals);
  return FromChars(buffer.data(), result.ptr, std::signbit(value), true);
}

DecimalDigits DecimalDigits::Integer(bool negative, std::uint64_t magnitude) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  // An integer zero is never negative, whatever the caller passes.
  return FromChars(buffer, result.ptr, negative && magnitude != 0, false);
}

void DecimalDigits::AddToScale(int amount) {
  // Zero has no digits and must keep scale 0, so it is not scaled.
  if (!IsZero()) {
    _scale += amount;
  }
}

void DecimalDigits::RoundHalfAwayFromZero(int pos) {
  // A cut before the first digit drops them all, even a leading 5 or more:
  // only the digit right after the cut decides.
  size_t kept = pos < 0 ? 0 : std::min(static_cast<size_t>(pos), _digits.size());
  if (pos >= 0 && kept < _digits.size() && _digits[kept] >= '5') {
    // Trailing nines carry and are dropped, since they would become zeros. Keeping 3 digits of
    // 1996 sees the 6, steps back over both nines and raises the 1, leaving 2 with the same scale:
    // 0.1996 becomes 0.2.
    while (kept > 0 && _digits[kept - 1] == '9') {
      --kept;
    }
    if (kept > 0) {
      ++_digits[kept - 1];
    } else {
      // Every kept digit was a nine (or none was kept): 0.95 -> 1.0.
      ++_scale;
      _digits[0] = '1';
      kept = 1;
    }
  }
  _digits.resize(kept);
  Trim();
  if (IsZero() && !_isFloatingPoint) {
    _negative = false;
  }
}

std::string DecimalDigits::ToGeneral(int maxDigits, char expChar) const {
  std::string out;
  if (_negative) {
    out.push_back('-');
  }
  int digPos = _scale;
  bool scientific = false;
  // The scale is one more than the decimal exponent. With maxDigits 6, 1234567 has scale 7 and
  // becomes 1.234567E+06; 0.00012 has scale -3 and stays fixed, while 0.000012 has scale -4 and
  // becomes 1.2E-05.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t next = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) {
      // Places past the stored digits are zeros that Trim removed: digits 12 with scale 3 print as
      // 120.
      out.push_back(next < _digits.size() ? _digits[next++] : '0');
    }
  } else {
    out.push_back('0');
  }
  if (next < _digits.size() || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) {
      out.push_back('0');
    }
    out.append(_digits, next);
  }
  if (scientific) {
    AppendExponent(out, _scale - 1, expChar, 2, true);
  }
  return out;
}

// Digits beyond the requested places are cut, not rounded: 12.345 with one decimal prints 12.3.
std::string DecimalDigits::ToFixed(int decimals, bool groups) const {
  std::string integral;
  size_t next = 0;
  if (_scale > 0) {
    for (int i = 0; i < _scale; ++i) {
      integral.push_back(next < _digits.size() ? _digits[next++] : '0');
    }
  } else {
    integral = "0";
  }
  std::string out;
  if (_negative) {
    out.push_back('-');
  }
  if (groups) {
    for (size_t i = 0; i < integral.size(); ++i) {
      // A comma goes where the digits still to come are a multiple of three, so 1234567 gets one
      // before the 2 and one before the 5.
      if (i > 0 && (integral.size() - i) % 3 == 0) {
        out.push_back(',');
      }
      out.push_back(integral[i]);
    }
  } else {
    out += integral;
  }
  if (decimals > 0) {
    out.push_back('.');
    // A negative scale means zeros between the point and the first digit, capped at the places
    // asked for: 0.05 with three decimals writes one zero, then 5, then a padding zero.
    int zeros = _scale < 0 ? std::min(-_scale, decimals) : 0;
    out.append(static_cast<size_t>(zeros), '0');
    for (int i = zeros; i < decimals; ++i) {
      out.push_back(next < _digits.size() ? _digits[next++] : '0');
    }
  }
  return out;
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool plusSign) {
  out.push_back(expChar);
  if (exponent < 0) {
    out.push_back('-');
  } else if (plusSign) {
    out.push_back('+');
  }
  std::string digits = std::to_string(std::abs(exponent));
  // Pads short exponents only: with minDigits 2, 5 becomes 05 and 308 stays whole.
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  out += digits;
}

} // namespace Corvel
