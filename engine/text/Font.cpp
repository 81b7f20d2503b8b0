/*
 * Measures one line of text at a fixed pixel size, through an SDL2_ttf handle or, without one, by
 * adding up a rough width per character. The choice is settled at construction: a null `_face`
 * means estimating for the life of the object, and the vertical metrics are fixed at the same
 * moment. MeasureWidth tries the `_widths` cache first and computes only on a miss, so it changes
 * state although it is const.
 */
#include "engine/text/Font.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/text/Utf8.h"

namespace Corvel {

struct FontFace {
  TTF_Font* font = nullptr;
  ~FontFace() {
    if (font) TTF_CloseFont(font);
  }
};

namespace {

// Hangul, CJK and full-width forms take a full em; everything else about half.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

constexpr float kNarrowEm = 0.55f;
constexpr float kLineHeightEm = 1.15f;
constexpr float kAscentEm = 0.93f;
constexpr float kDescentEm = 0.22f;

} // namespace

std::unique_ptr<Font> Font::Open(std::string path, int size, std::string& error) {
  auto face = std::make_unique<FontFace>();
  face->font = TTF_OpenFont(path.c_str(), size);
  if (!face->font) {
    error = TTF_GetError();
    // Dropping the empty FontFace keeps the rule that a non-null `_face` holds an open font; the
    // constructor then takes its estimating branch.
    face.reset();
  }
  return std::unique_ptr<Font>(new Font(std::move(path), size, std::move(face)));
}

std::unique_ptr<Font> Font::Estimating(std::string path, int size) {
  return std::unique_ptr<Font>(new Font(std::move(path), size, nullptr));
}

Font::Font(std::string path, int size, std::unique_ptr<FontFace> face)
    : _path(std::move(path)), _size(size), _face(std::move(face)) {
  if (_face) {
    _lineHeight = static_cast<float>(TTF_FontLineSkip(_face->font));
    _ascent = static_cast<float>(TTF_FontAscent(_face->font));
    _descent = static_cast<float>(-TTF_FontDescent(_face->font));
  } else {
    _lineHeight = std::round(static_cast<float>(size) * kLineHeightEm);
    _ascent = std::round(static_cast<float>(size) * kAscentEm);
    _descent = std::round(static_cast<float>(size) * kDescentEm);
  }
}

Font::~Font() = default;

float Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0.0f;
  if (auto it = _widths.find(utf8); it != _widths.end()) return it->second;
  // Emptying before the insert keeps the map at 8192 entries or fewer.
  if (_widths.size() >= kMaxCachedWidths) _widths.clear();
  float width = MeasureUncached(utf8);
  _widths.emplace(std::string(utf8), width);
  return width;
}

float Font::MeasureUncached(std::string_view utf8) const {
  if (!_face) return EstimateWidth(utf8);
  std::string text(utf8);  // SDL2_ttf wants a terminated string
  int width = 0;
  int height = 0;
  // A failed measurement also falls back to the estimate, and MeasureWidth caches that value like
  // a real one.
  if (TTF_SizeUTF8(_face->font, text.c_str(), &width, &height) != 0) return EstimateWidth(utf8);
  return static_cast<float>(width);
}

float Font::EstimateWidth(std::string_view utf8) const {
  float ems = 0.0f;
  // DecodeUtf8 moves `offset` forward, which is why the loop has no step. At size 20, one narrow
  // and one wide character make 1.55 em, or 31 pixels.
  for (std::size_t offset = 0; offset < utf8.size();) ems += IsWide(DecodeUtf8(utf8, offset)) ? 1.0f : kNarrowEm;
  return std::round(ems * static_cast<float>(_size));
}

} // namespace Corvel
