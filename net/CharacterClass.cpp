#include "net/CharacterClass.h"

#include <array>
#include <utility>

namespace CharacterClass {

namespace {

using Range = std::pair<char32_t, char32_t>;

constexpr std::array<Range, 14> kOtherLetters{{
    {0x05D0, 0x05EA},    // Hebrew letters
    {0x0620, 0x064A},    // Arabic letters
    {0x0E01, 0x0E30},    // Thai consonants and vowels
    {0x1100, 0x11FF},    // Hangul jamo
    {0x3041, 0x3096},    // Hiragana
    {0x30A1, 0x30FA},    // Katakana
    {0x3131, 0x318E},    // Hangul compatibility jamo
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA960, 0xA97C},    // Hangul jamo extended A
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xD7B0, 0xD7FB},    // Hangul jamo extended B
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0x20000, 0x3134F},  // CJK extensions B to G
}};

bool InAny(char32_t c, const auto& ranges) {
  for (const auto& [first, last] : ranges) {
    if (c >= first && c <= last) return true;
  }
  return false;
}

} // namespace

bool IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsOtherLetter(char32_t c) { return InAny(c, kOtherLetters); }

bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Latin-1 letters without the multiplication and division signs, then
  // Latin Extended, Greek and Cyrillic.
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
  if ((c >= 0x0100 && c <= 0x024F) || (c >= 0x0386 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x04FF)) return true;
  return IsOtherLetter(c);
}

bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }

} // namespace CharacterClass
