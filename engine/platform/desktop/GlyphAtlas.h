#pragma once
// One texture that holds every glyph drawn so far (Korean syllables
// included) and a white block for plain colour, so plain rectangles, text,
// carets and selections all batch into the same draws. Glyphs are packed in
// shelves as they are first needed and sent to the card before the frame's
// draws. When the texture is full it grows once, then starts over; holders of
// glyphs compare Generation() to know their entries are gone.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>
#include <epoxy/gl.h>

namespace Corvel::Desktop {

struct AtlasRegion {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

struct AtlasGlyph {
  AtlasRegion region;
  // The bitmap's size and its top-left corner relative to the pen on the
  // line's top (y down, pixels).
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
};

class GlyphAtlas {
public:
  static constexpr int kStartSize = 1024;
  static constexpr int kMaxSize = 2048;

  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null for glyphs without ink (spaces) or that the font cannot render.
  // `fontKey` tells fonts apart (the same code point at another size is
  // another glyph).
  const AtlasGlyph* Glyph(TTF_Font* font, std::uint32_t fontKey, char32_t codePoint);
  // The middle of the white block: plain colour samples there.
  const AtlasRegion& White() const { return _white; }

  // Sends the glyphs added since the last call to the texture.
  void Upload();
  GLuint Texture() const { return _texture; }
  std::uint64_t Generation() const { return _generation; }

private:
  struct Key {
    std::uint32_t font;
    char32_t codePoint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return (std::size_t{k.font} << 32) ^ k.codePoint; }
  };

  void Reset(int size);
  // A place for a w × h bitmap, or false when the texture is full.
  bool Allocate(int w, int h, int& x, int& y);
  const AtlasGlyph* Rasterize(TTF_Font* font, char32_t codePoint, const Key& key);
  // Copies the inked part of a rendered glyph into the atlas.
  const AtlasGlyph* Store(const SDL_Surface& rgba, const Key& key);

  GLuint _texture = 0;
  int _size = kStartSize;
  std::vector<std::uint8_t> _pixels;  // RGBA, white with the glyph's coverage as alpha
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  int _dirtyTop = 0, _dirtyBottom = 0;  // rows to upload, [top, bottom)
  bool _resized = true;
  AtlasRegion _white;
  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
  std::unordered_map<Key, bool, KeyHash> _empty;
  std::uint64_t _generation = 1;
};

} // namespace Corvel::Desktop
