#pragma once
// UTF-8 helpers for text that is edited and measured by code point: a caret
// in an input field counts Korean syllables as one step each, the way a
// pupil sees them. Bad bytes decode as U+FFFD one byte at a time, so a
// broken string never stalls a loop.
#include <cstddef>
#include <string>
#include <string_view>

namespace Corvel {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at `offset`; `offset` moves past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& out, char32_t codePoint);
std::size_t Utf8Length(std::string_view text);
// The byte offset of code point `index`; the text's size when past the end.
std::size_t Utf8Offset(std::string_view text, std::size_t index);
// Code points [first, first + count) as a byte range of `text`.
std::string_view Utf8Slice(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

} // namespace Corvel
