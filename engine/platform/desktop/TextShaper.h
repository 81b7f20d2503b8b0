#pragma once
// Places the glyphs of a text line for drawing. It opens the same font files
// the UI measured with (engine/text), at the pixel size of the screen, and
// puts each glyph where SDL2_ttf says its prefix ends, so glyphs line up
// with the caret positions the input field computed. Shaped lines are
// cached: a screen of labels repeats the same strings every frame.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "engine/platform/desktop/GlyphAtlas.h"

namespace Corvel::Desktop {

struct PlacedGlyph {
  AtlasGlyph glyph;
  float x = 0;  // the pen, from the line's left edge
};

struct ShapedLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;  // at the pixel size it was shaped at
};

class TextShaper {
public:
  // Lines cached before the cache starts over; typing makes new strings.
  static constexpr std::size_t kMaxCachedLines = 4096;

  explicit TextShaper(GlyphAtlas& atlas);
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  const ShapedLine& Shape(const std::string& fontPath, int pixelSize, std::string_view text);
  // The font's ascent at that size: the baseline's distance below a line's top.
  int Ascent(const std::string& fontPath, int pixelSize);

private:
  struct Face {
    TTF_Font* font = nullptr;
    std::uint32_t key = 0;
  };
  Face& FaceFor(const std::string& fontPath, int pixelSize);
  ShapedLine Build(Face& face, std::string_view text);

  GlyphAtlas& _atlas;
  bool _ttfStarted = false;
  std::map<std::pair<std::string, int>, Face> _faces;
  std::unordered_map<std::string, ShapedLine> _lines;
  std::uint64_t _atlasGeneration = 0;
};

} // namespace Corvel::Desktop
