/*
 * Turns UTF-8 bytes into code points and back. Length, offset and slice all step through
 * DecodeUtf8, so they agree on what counts as one code point, bad bytes included, and they take
 * time linear in the bytes passed. DecodeUtf8 reads the byte at offset unchecked, so offset must
 * be below the text's size.
 */
#include "engine/text/Utf8.h"

namespace Corvel {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence that `lead` starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  std::size_t length = SequenceLength(lead);
  // A sequence cut off by the end of the text is handled like a bad lead, which also keeps the
  // loop below inside the text.
  if (length == 0 || offset + length > text.size()) {
    ++offset;
    return kReplacementCharacter;
  }
  if (length == 1) {
    ++offset;
    return lead;
  }
  // The shift leaves the lead's payload bits: for length 3 the mask is 0x0F, so EA B0 80 runs 0xA,
  // 0x2B0, 0xAC00.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!IsContinuation(byte)) {
      // Steps over the lead only, so the byte that broke the sequence is decoded next: C3 41 gives
      // U+FFFD, then 'A'.
      ++offset;
      return kReplacementCharacter;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  offset += length;
  return value;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) DecodeUtf8(text, offset);
  return count;
}

std::size_t Utf8Offset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < index && offset < text.size(); ++i) DecodeUtf8(text, offset);
  return offset;
}

std::string_view Utf8Slice(std::string_view text, std::size_t first, std::size_t count) {
  std::size_t begin = Utf8Offset(text, first);
  if (count == std::string_view::npos) return text.substr(begin);
  std::size_t end = begin + Utf8Offset(text.substr(begin), count);
  return text.substr(begin, end - begin);
}

} // namespace Corvel
