#pragma once
// One font file at one pixel size, with its metrics. Widths come from
// SDL2_ttf, which needs no window, so the headless runner and the screen lay
// text out alike. Measured widths are cached: layout asks for the same labels
// every frame. A font whose file would not open still answers, with an
// estimate (about half an em per narrow character, a full em per wide one),
// so a machine without the fonts shows text of roughly the right size.
// Main thread only; fonts come from FontLibrary, which owns them.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Corvel {

struct FontFace;

class Font {
public:
  // Opens `path` at `size` pixels; when that fails the font estimates and
  // `error` says why.
  static std::unique_ptr<Font> Open(std::string path, int size, std::string& error);
  // A font that only estimates, for when SDL2_ttf itself is unavailable.
  static std::unique_ptr<Font> Estimating(std::string path, int size);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return _path; }
  int Size() const { return _size; }
  bool IsLoaded() const { return _face != nullptr; }

  // Advance width of one line of text, in pixels at this size.
  float MeasureWidth(std::string_view utf8) const;
  // Distance between the baselines of two lines.
  float LineHeight() const { return _lineHeight; }
  float Ascent() const { return _ascent; }
  // Below the baseline, as a positive distance.
  float Descent() const { return _descent; }

private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // Typing in an input field measures a new string per key; the cache is
  // dropped when it grows past this rather than kept forever.
  static constexpr std::size_t kMaxCachedWidths = 8192;

  Font(std::string path, int size, std::unique_ptr<FontFace> face);
  float MeasureUncached(std::string_view utf8) const;
  float EstimateWidth(std::string_view utf8) const;

  std::string _path;
  int _size;
  std::unique_ptr<FontFace> _face;
  float _lineHeight = 0;
  float _ascent = 0;
  float _descent = 0;
  mutable std::unordered_map<std::string, float, TextHash, std::equal_to<>> _widths;
};

} // namespace Corvel
