/*
 * Turns a font name, style and pixel size into a file path and hands out one cached font per path
 * and size. Get resolves the path, starts SDL2_ttf on the first cache miss and stores whatever
 * font results, estimating ones included, so a failed open is not retried until Clear. References
 * from Get die when Clear or SetDirectory empties the cache; the generation count tells holders to
 * ask again.
 */
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"

namespace Corvel {

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::~FontLibrary() {
  // Members are destroyed only after this body, so the fonts must be dropped here, before TTF_Quit
  // shuts the library they use.
  _fonts.clear();
  if (_ttfReady) TTF_Quit();
}

std::string FontLibrary::Directory() const {
  if (!_directory.empty()) return _directory;
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv(kFontDirectoryVariable); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  return std::string(kNanumFontDirectory);
}

void FontLibrary::SetDirectory(std::string directory) {
  _directory = std::move(directory);
  Clear();
}

std::string FontLibrary::PathOf(std::string_view name, FontStyle style) const {
  if (name.empty()) name = kDefaultFontName;
  std::string file(name);
  if (!EndsWith(file, ".ttf") && !EndsWith(file, ".otf")) {
    // Style matters only here: a name that already has an extension ignores Bold.
    file += style == FontStyle::Bold ? "Bold.ttf" : ".ttf";
  }
  if (file.front() == '/') return file;
  std::string folder = Directory();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + file;
}

bool FontLibrary::EnsureTtf() {
  // One attempt per process; Clear does not reset it.
  if (_ttfTried) return _ttfReady;
  _ttfTried = true;
  _ttfReady = TTF_Init() == 0;
  if (!_ttfReady) Log::Error("Fonts: SDL2_ttf did not start ({0}); text sizes are estimated.", TTF_GetError());
  return _ttfReady;
}

const Font& FontLibrary::Get(std::string_view name, FontStyle style, int size) {
  size = std::max(size, 1);
  std::string path = PathOf(name, style);
  auto key = std::make_pair(path, size);
  if (auto it = _fonts.find(key); it != _fonts.end()) return *it->second;
  std::string error = "SDL2_ttf did not start";
  std::unique_ptr<Font> font = EnsureTtf() ? Font::Open(path, size, error) : Font::Estimating(path, size);
  // Keyed by path alone, so a second size of the same missing file stays quiet.
  if (!font->IsLoaded() && _reported.insert(path).second) {
    Log::Error("Fonts: cannot open '{0}' ({1}); text sizes are estimated. Set {2} to the folder of the Nanum fonts.",
               path, error, kFontDirectoryVariable);
  }
  return *_fonts.emplace(std::move(key), std::move(font)).first->second;
}

void FontLibrary::SetTextScale(float factor) {
  // Written as a negation so that NaN is rejected along with zero and negatives.
  if (!(factor > 0.0f) || factor == _textScale) return;
  _textScale = factor;
  ++_generation;
}

int FontLibrary::ScaledSize(int size) const {
  // Size 14 at 1.25 is 17.5, which lround takes to 18.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * _textScale)));
}

bool FontLibrary::CheckDefaultFont() { return Get(kDefaultFontName, FontStyle::Normal, 14).IsLoaded(); }

void FontLibrary::Clear() {
  _fonts.clear();
  _reported.clear();
  ++_generation;
}

} // namespace Corvel
