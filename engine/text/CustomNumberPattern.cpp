#include "engine/text/CustomNumberPattern.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace Corvel {

namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr int kGroupSize = 3;
// Exponent digits beyond this many zeros in "E000..." are not padded further.
constexpr int kMaxExponentDigits = 10;

enum Section : int { kPositiveSection = 0, kNegativeSection = 1, kZeroSection = 2 };

bool IsPerMille(std::string_view pattern, size_t at) { return pattern.substr(at, kPerMille.size()) == kPerMille; }

// Bytes of the UTF-8 character starting at `at`, so that "\" escapes a whole
// character and not half of a Korean syllable.
size_t CharLength(std::string_view pattern, size_t at) {
  size_t end = at + 1;
  while (end < pattern.size() && (static_cast<unsigned char>(pattern[end]) & 0xC0) == 0x80) {
    ++end;
  }
  return end - at;
}

// Index just past a quoted literal whose opening quote is at at - 1.
size_t SkipQuoted(std::string_view pattern, size_t at, char quote) {
  size_t close = pattern.find(quote, at);
  return close == std::string_view::npos ? pattern.size() : close + 1;
}

// Start of section 0, 1 or 2; a missing or empty section falls back to the
// first one.
size_t FindSection(std::string_view pattern, int section) {
  if (section == kPositiveSection) {
    return 0;
  }
  size_t i = 0;
  while (i < pattern.size()) {
    char ch = pattern[i++];
    if (ch == '\'' || ch == '"') {
      i = SkipQuoted(pattern, i, ch);
    } else if (ch == '\\') {
      i += i < pattern.size() ? CharLength(pattern, i) : 0;
    } else if (ch == ';' && --section == 0) {
      return i < pattern.size() && pattern[i] != ';' ? i : 0;
    }
  }
  return 0;
}

// What one section asks for, read before any digit is written.
struct Layout {
  int digitCount = 0;      // "0" and "#" places
  int decimalPos = -1;     // places before the first "."
  int firstZero = INT_MAX; // index of the first "0" place
  int lastZero = 0;        // places up to and including the last "0"
  bool scientific = false;
  int thousandPos = -1;
  int thousandCount = 0;
  bool groups = false;
  int scaleAdjust = 0; // powers of ten from "%", "‰" and trailing ","
};

Layout ReadLayout(std::string_view pattern, size_t start) {
  Layout l;
  size_t i = start;
  while (i < pattern.size() && pattern[i] != ';') {
    char ch = pattern[i++];
    switch (ch) {
    case '#':
      ++l.digitCount;
      break;
    case '0':
      l.firstZero = std::min(l.firstZero, l.digitCount);
      l.lastZero = ++l.digitCount;
      break;
    case '.':
      if (l.decimalPos < 0) {
        l.decimalPos = l.digitCount;
      }
      break;
    case ',':
      // Commas in a row right after the same place scale; a comma at a new
      // place means grouping.
      if (l.digitCount > 0 && l.decimalPos < 0) {
        if (l.thousandPos == l.digitCount) {
          ++l.thousandCount;
          break;
        }
        l.groups = l.groups || l.thousandPos >= 0;
        l.thousandPos = l.digitCount;
        l.thousandCount = 1;
      }
      break;
    case '%':
      l.scaleAdjust += 2;
      break;
    case '\'':
    case '"':
      i = SkipQuoted(pattern, i, ch);
      break;
    case '\\':
      i += i < pattern.size() ? CharLength(pattern, i) : 0;
      break;
    case 'E':
    case 'e':
      if ((i < pattern.size() && pattern[i] == '0') ||
          (i + 1 < pattern.size() && (pattern[i] == '+' || pattern[i] == '-') && pattern[i + 1] == '0')) {
        while (++i < pattern.size() && pattern[i] == '0') {
        }
        l.scientific = true;
      }
      break;
    default:
      if (IsPerMille(pattern, i - 1)) {
        l.scaleAdjust += 3;
        i += kPerMille.size() - 1;
      }
      break;
    }
  }
  if (l.decimalPos < 0) {
    l.decimalPos = l.digitCount;
  }
  if (l.thousandPos >= 0) {
    if (l.thousandPos == l.decimalPos) {
      l.scaleAdjust -= l.thousandCount * kGroupSize;
    } else {
      l.groups = true;
    }
  }
  return l;
}

// Writes the digits of one section into its places.
class PatternWriter {
public:
  PatternWriter(const DecimalDigits& number, const Layout& layout, std::string_view pattern)
      : _number(number), _layout(layout), _pattern(pattern) {
    _mandatoryIntegral = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    _mandatoryFraction = layout.lastZero > layout.decimalPos ? layout.decimalPos - layout.lastZero : 0;
    _scientific = layout.scientific;
    if (_scientific) {
      _digPos = layout.decimalPos;
      _adjust = 0;
    } else {
      _digPos = std::max(number.Scale(), layout.decimalPos);
      _adjust = number.Scale() - layout.decimalPos;
    }
    if (layout.groups) {
      int shown = std::max(_mandatoryIntegral, _digPos + std::min(_adjust, 0));
      for (int g = kGroupSize; shown > g; g += kGroupSize) {
        _groupAfter.push_back(g);
      }
    }
  }

  void Write(size_t start, std::string& out) {
    size_t i = start;
    while (i < _pattern.size() && _pattern[i] != ';') {
      char ch = _pattern[i++];
      // Integral digits that have no place of their own go before the first
      // place: 1234 in "00" is "1234".
      if (_adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
        for (; _adjust > 0; --_adjust, --_digPos) {
          Emit(NextDigitOr('0'), out);
        }
      }
      i = WriteOne(ch, i, out);
    }
  }

private:
  char NextDigitOr(char fallback) {
    const std::string& digits = _number.Digits();
    return _next < digits.size() ? digits[_next++] : fallback;
  }

  // A digit, then a group separator when the digit closes a group.
  void Emit(char digit, std::string& out) {
    out.push_back(digit);
    if (_layout.groups && _digPos > 1 && !_groupAfter.empty() && _digPos == _groupAfter.back() + 1) {
      out.push_back(',');
      _groupAfter.pop_back();
    }
  }

  size_t WriteOne(char ch, size_t i, std::string& out) {
    switch (ch) {
    case '#':
    case '0':
      WritePlace(out);
      return i;
    case '.':
      WritePoint(out);
      return i;
    case '%':
      out.push_back('%');
      return i;
    case ',':
      return i;
    case '\'':
    case '"': {
      size_t close = std::min(_pattern.find(ch, i), _pattern.size());
      out.append(_pattern.substr(i, close - i));
      return std::min(close + 1, _pattern.size());
    }
    case '\\':
      if (i < _pattern.size()) {
        size_t length = CharLength(_pattern, i);
        out.append(_pattern.substr(i, length));
        return i + length;
      }
      return i;
    case 'E':
    case 'e':
      return WriteExponent(ch, i, out);
    default:
      if (IsPerMille(_pattern, i - 1)) {
        out.append(kPerMille);
        return i + kPerMille.size() - 1;
      }
      out.push_back(ch);
      return i;
    }
  }

  void WritePlace(std::string& out) {
    char digit = 0;
    if (_adjust < 0) {
      // A place left of the number's first digit: "0" shows a zero, "#" nothing.
      ++_adjust;
      digit = _digPos <= _mandatoryIntegral ? '0' : 0;
    } else {
      digit = NextDigitOr(_digPos > _mandatoryFraction ? '0' : 0);
    }
    if (digit != 0) {
      Emit(digit, out);
    }
    --_digPos;
  }

  void WritePoint(std::string& out) {
    if (_digPos != 0 || _pointWritten) {
      return;
    }
    bool digitsLeft = _next < _number.Digits().size();
    if (_mandatoryFraction < 0 || (_layout.decimalPos < _layout.digitCount && digitsLeft)) {
      out.push_back('.');
      _pointWritten = true;
    }
  }

  size_t WriteExponent(char ch, size_t i, std::string& out) {
    const size_t n = _pattern.size();
    if (!_scientific) {
      // Only the first exponent group counts; later ones are plain text.
      out.push_back(ch);
      if (i < n && (_pattern[i] == '+' || _pattern[i] == '-')) {
        out.push_back(_pattern[i++]);
      }
      for (; i < n && _pattern[i] == '0'; ++i) {
        out.push_back('0');
      }
      return i;
    }
    bool plusSign = false;
    int zeros = 0;
    if (i < n && _pattern[i] == '0') {
      zeros = 1;
    } else if (i + 1 < n && (_pattern[i] == '+' || _pattern[i] == '-') && _pattern[i + 1] == '0') {
      plusSign = _pattern[i] == '+';
    } else {
      out.push_back(ch);
      return i;
    }
    while (++i < n && _pattern[i] == '0') {
      ++zeros;
    }
    int exponent = _number.IsZero() ? 0 : _number.Scale() - _layout.decimalPos;
    AppendExponent(out, exponent, ch, std::min(zeros, kMaxExponentDigits), plusSign);
    _scientific = false;
    return i;
  }

  const DecimalDigits& _number;
  const Layout& _layout;
  std::string_view _pattern;
  int _mandatoryIntegral = 0;
  int _mandatoryFraction = 0; // zero or negative: places after the point that always show
  int _digPos = 0;            // place of the next digit; 1 is the units place
  int _adjust = 0;            // number's integral digits minus the pattern's integral places
  bool _scientific = false;
  bool _pointWritten = false;
  size_t _next = 0;
  std::vector<int> _groupAfter; // places after which "," goes, the highest last
};

} // namespace

std::string FormatCustomPattern(DecimalDigits number, std::string_view pattern) {
  int wanted = number.IsZero() ? kZeroSection : number.IsNegative() ? kNegativeSection : kPositiveSection;
  size_t section = FindSection(pattern, wanted);
  Layout layout = ReadLayout(pattern, section);
  if (!number.IsZero()) {
    number.AddToScale(layout.scaleAdjust);
    int pos = layout.scientific ? layout.digitCount : number.Scale() + layout.digitCount - layout.decimalPos;
    number.RoundHalfAwayFromZero(pos);
    // A number that rounds to zero is written by the zero section when there is one.
    size_t zeroSection = FindSection(pattern, kZeroSection);
    if (number.IsZero() && zeroSection != section) {
      section = zeroSection;
      layout = ReadLayout(pattern, section);
    }
  }

  std::string out;
  // Only the first section writes the sign itself; the others carry their own.
  bool minus = number.IsNegative() && section == 0;
  if (minus && number.Scale() != 0) {
    out.push_back('-');
  }
  PatternWriter(number, layout, pattern).Write(section, out);
  if (minus && number.Scale() == 0 && !out.empty()) {
    out.insert(out.begin(), '-');
  }
  return out;
}

} // namespace Corvel
