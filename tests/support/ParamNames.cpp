/*
 * Turns arbitrary text and numbers into names made of ASCII letters, digits and '_'. CamelName
 * drops whatever it cannot keep, while TextName spells it out, so "-2.5" and "2.5" stay apart.
 * NumberName prints the number and hands the text to TextName. Bytes from 0x80 up are read as
 * UTF-8 through CodePointAt, and only Hangul syllables are told apart from the rest.
 */
#include "support/ParamNames.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <sstream>

namespace ZarvoTest {

namespace {

bool IsAsciiAlnum(unsigned char c) { return c < 0x80 && std::isalnum(c); }

const std::map<char, const char*>& PunctuationNames() {
  static const std::map<char, const char*> names = {
      {' ', "Space"},   {'\t', "Tab"},    {'\n', "Newline"}, {'-', "Minus"},   {'+', "Plus"},
      {'.', "Dot"},     {',', "Comma"},   {'/', "Slash"},    {'\\', "Backslash"}, {'!', "Bang"},
      {'?', "Question"}, {'_', "_"},      {'"', "Quote"},    {'\'', "Apostrophe"}, {':', "Colon"},
      {'<', "Less"},    {'>', "Greater"}, {'=', "Equals"},   {'(', "Open"},    {')', "Close"},
      {'{', "Brace"},   {'}', "Unbrace"}, {'[', "Bracket"},  {']', "Unbracket"}, {'*', "Star"},
      {'#', "Hash"},    {'%', "Percent"}, {'&', "And"},      {'|', "Bar"},     {';', "Semicolon"},
  };
  return names;
}

// The code point starting at `text[i]` and its length in bytes (UTF-8).
std::pair<std::uint32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i) {
  auto byte = static_cast<unsigned char>(text[i]);
  std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
  // Keeps the lead byte's payload bits: three bytes give the mask 0x0F, so EA B3 B5 starts at 0x0A
  // and ends as 0xACF5, a Hangul syllable.
  std::uint32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
  // The size check stops a sequence cut short from reading past the end. The full length is still
  // returned, so a caller's index may land beyond the text.
  for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
    point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  return {point, length};
}

bool IsHangul(std::uint32_t point) { return point >= 0xAC00 && point <= 0xD7A3; }

} // namespace

std::string CamelName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (char c : description) {
    auto byte = static_cast<unsigned char>(c);
    if (!IsAsciiAlnum(byte)) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
    wordStart = false;
  }
  return name.empty() ? "Empty" : name;
}

std::string TextName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (IsAsciiAlnum(byte)) {
      name += text[i++];
    } else if (byte < 0x80) {
      auto known = PunctuationNames().find(text[i++]);
      // ASCII without an entry shares one name: '@' and '$' both give "Mark".
      name += known != PunctuationNames().end() ? known->second : "Mark";
    } else {
      // A run of letters from one script, named once with its length.
      bool korean = IsHangul(CodePointAt(text, i).first);
      std::size_t count = 0;
      // The run ends at an ASCII byte or a change of script.
      while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80 &&
             IsHangul(CodePointAt(text, i).first) == korean) {
        i += CodePointAt(text, i).second;
        ++count;
      }
      name += (korean ? "Korean" : "Symbol") + std::to_string(count);
    }
  }
  return name;
}

std::string NumberName(double value) {
  std::ostringstream text;
  text << value;
  return TextName(text.str());
}

} // namespace ZarvoTest
