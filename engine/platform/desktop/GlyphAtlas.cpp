/*
 * Rasterizes glyphs on demand into a copy of the texture in memory, whose changed rows Upload()
 * later sends to GL. Glyph() answers from the cache or the set of known blanks, and otherwise goes
 * through Rasterize(), Store() and Allocate(). When there is no room, Store() calls Reset(), which
 * drops the cached glyphs and raises the generation, so pointers and texture coordinates taken
 * earlier are stale. Upload() has to run after a frame's Glyph() calls and before the draws that
 * sample them.
 */
#include "engine/platform/desktop/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace Corvel::Desktop {

namespace {

// Space around each glyph, so linear filtering never reads a neighbour.
constexpr int kPadding = 1;
constexpr int kWhiteSize = 4;

} // namespace

GlyphAtlas::GlyphAtlas() {
  glGenTextures(1, &_texture);
  Reset(kStartSize);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &_texture); }

void GlyphAtlas::Reset(int size) {
  _size = size;
  _pixels.assign(static_cast<std::size_t>(size) * size * 4, 0);
  // Transparent texels are white too, so linear filtering at a glyph's edge blends only the alpha
  // and leaves no dark fringe.
  for (std::size_t i = 0; i < _pixels.size(); i += 4) std::memset(&_pixels[i], 255, 3);
  for (int y = 0; y < kWhiteSize; ++y) {
    for (int x = 0; x < kWhiteSize; ++x) _pixels[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = 255;
  }
  // Both corners of the region are the block's centre, 2/1024 at the start size, where linear
  // filtering reads only white texels.
  float centre = (kWhiteSize / 2.0f) / static_cast<float>(size);
  _white = {centre, centre, centre, centre};
  _shelfX = kWhiteSize + kPadding;
  _shelfY = 0;
  _shelfHeight = kWhiteSize;
  _glyphs.clear();
  _empty.clear();
  _resized = true;
  ++_generation;
}

// Fills a shelf from left to right and opens the next one below its tallest glyph. After a reset
// the first glyph lands at x = 5, beside the white block; if it is 10 wide, the next starts at 16.
bool GlyphAtlas::Allocate(int w, int h, int& x, int& y) {
  if (_shelfX + w + kPadding > _size) {
    _shelfY += _shelfHeight + kPadding;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + h + kPadding > _size || w + kPadding > _size) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += w + kPadding;
  _shelfHeight = std::max(_shelfHeight, h);
  return true;
}

const AtlasGlyph* GlyphAtlas::Glyph(TTF_Font* font, std::uint32_t fontKey, char32_t codePoint) {
  Key key{fontKey, codePoint};
  if (auto hit = _glyphs.find(key); hit != _glyphs.end()) return &hit->second;
  if (_empty.contains(key)) return nullptr;
  return Rasterize(font, codePoint, key);
}

// SDL_ttf draws the glyph in a box as tall as the font, pen at the left and
// the line's top at the top; only the inked part is kept.
const AtlasGlyph* GlyphAtlas::Rasterize(TTF_Font* font, char32_t codePoint, const Key& key) {
  SDL_Surface* surface = font ? TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  const AtlasGlyph* glyph = rgba ? Store(*rgba, key) : nullptr;
  if (rgba) SDL_FreeSurface(rgba);
  // Remembered so that a blank or failed glyph is not rendered again on every request; Reset()
  // forgets these as well.
  if (!glyph) _empty[key] = true;
  return glyph;
}

const AtlasGlyph* GlyphAtlas::Store(const SDL_Surface& rgba, const Key& key) {
  auto alphaAt = [&](int x, int y) {
    return static_cast<const std::uint8_t*>(rgba.pixels)[y * rgba.pitch + x * 4 + 3];
  };
  // The bounds start inside out, so maxX stays -1 when no pixel has any alpha.
  int minX = rgba.w, minY = rgba.h, maxX = -1, maxY = -1;
  for (int y = 0; y < rgba.h; ++y) {
    for (int x = 0; x < rgba.w; ++x) {
      if (!alphaAt(x, y)) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return nullptr;
  int w = maxX - minX + 1, h = maxY - minY + 1;
  int ax = 0, ay = 0;
  if (!Allocate(w, h, ax, ay)) {
    // Full: grow once, or start over with only what the next frames ask for.
    Reset(_size < kMaxSize ? _size * 2 : _size);
    if (!Allocate(w, h, ax, ay)) return nullptr;
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      _pixels[(static_cast<std::size_t>(ay + y) * _size + (ax + x)) * 4 + 3] = alphaAt(minX + x, minY + y);
    }
  }
  // The dirty rows stay one range: glyphs at rows 0 to 20 and 40 to 60 upload 0 to 60.
  bool nothingDirty = _dirtyBottom <= _dirtyTop;
  _dirtyTop = nothingDirty ? ay : std::min(_dirtyTop, ay);
  _dirtyBottom = nothingDirty ? ay + h : std::max(_dirtyBottom, ay + h);
  auto size = static_cast<float>(_size);
  AtlasGlyph glyph{{ax / size, ay / size, (ax + w) / size, (ay + h) / size}, w, h, minX, minY};
  // An unordered_map keeps its elements in place when it rehashes, so this pointer holds until the
  // next Reset().
  return &_glyphs.emplace(key, glyph).first->second;
}

void GlyphAtlas::Upload() {
  glBindTexture(GL_TEXTURE_2D, _texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (_resized) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size, _size, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _resized = false;
  } else if (_dirtyBottom > _dirtyTop) {
    // Whole rows are sent, so the source rows are exactly as long as the upload is wide and no row
    // length has to be set.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyTop, _size, _dirtyBottom - _dirtyTop, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_pixels[static_cast<std::size_t>(_dirtyTop) * _size * 4]);
  }
  _dirtyTop = _dirtyBottom = 0;
  glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace Corvel::Desktop
