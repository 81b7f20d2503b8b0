#include "engine/platform/desktop/TextShaper.h"

#include "engine/log/Log.h"
#include "engine/text/Utf8.h"

namespace Corvel::Desktop {

TextShaper::TextShaper(GlyphAtlas& atlas) : _atlas(atlas) {
  _ttfStarted = TTF_Init() == 0;
  if (!_ttfStarted) Log::Error("Text: SDL_ttf does not start: {0}", TTF_GetError());
}

TextShaper::~TextShaper() {
  for (auto& [key, face] : _faces) {
    if (face.font) TTF_CloseFont(face.font);
  }
  if (_ttfStarted) TTF_Quit();
}

TextShaper::Face& TextShaper::FaceFor(const std::string& fontPath, int pixelSize) {
  auto [it, isNew] = _faces.try_emplace({fontPath, pixelSize});
  if (isNew) {
    it->second.key = static_cast<std::uint32_t>(_faces.size());
    it->second.font = _ttfStarted ? TTF_OpenFont(fontPath.c_str(), pixelSize) : nullptr;
    // The UI already reported a missing font once; its text is simply not drawn.
  }
  return it->second;
}

int TextShaper::Ascent(const std::string& fontPath, int pixelSize) {
  Face& face = FaceFor(fontPath, pixelSize);
  return face.font ? TTF_FontAscent(face.font) : pixelSize;
}

const ShapedLine& TextShaper::Shape(const std::string& fontPath, int pixelSize, std::string_view text) {
  if (_atlasGeneration != _atlas.Generation() || _lines.size() > kMaxCachedLines) {
    _lines.clear();
    _atlasGeneration = _atlas.Generation();
  }
  std::string key = fontPath;
  key += '\n';
  key += std::to_string(pixelSize);
  key += '\n';
  key += text;
  if (auto hit = _lines.find(key); hit != _lines.end()) return hit->second;
  ShapedLine line = Build(FaceFor(fontPath, pixelSize), text);
  // A glyph that filled the atlas started it over: the earlier glyphs of
  // this line moved, so the line is shaped again into the fresh atlas.
  if (_atlasGeneration != _atlas.Generation()) {
    _lines.clear();
    _atlasGeneration = _atlas.Generation();
    line = Build(FaceFor(fontPath, pixelSize), text);
  }
  return _lines.emplace(std::move(key), std::move(line)).first->second;
}

// Each glyph stands where the text before it ends, as SDL2_ttf measures it
// with kerning and shaping, which is also how the caret is placed.
ShapedLine TextShaper::Build(Face& face, std::string_view text) {
  ShapedLine line;
  if (!face.font) return line;
  std::string prefix;
  std::size_t offset = 0;
  int width = 0, height = 0;
  while (offset < text.size()) {
    float pen = 0;
    if (!prefix.empty() && TTF_SizeUTF8(face.font, prefix.c_str(), &width, &height) == 0) pen = static_cast<float>(width);
    std::size_t start = offset;
    char32_t codePoint = DecodeUtf8(text, offset);
    prefix.append(text.substr(start, offset - start));
    if (const AtlasGlyph* glyph = _atlas.Glyph(face.font, face.key, codePoint)) line.glyphs.push_back({*glyph, pen});
  }
  if (!prefix.empty() && TTF_SizeUTF8(face.font, prefix.c_str(), &width, &height) == 0) {
    line.width = static_cast<float>(width);
  }
  return line;
}

} // namespace Corvel::Desktop
