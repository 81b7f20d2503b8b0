#pragma once
// Where the game's fonts come from, and the cache of opened fonts by file and
// pixel size. The folder is, in order: the one set in code (SetDirectory),
// the environment variable ZARVO_FONT_DIR, or the Nanum fonts' Debian folder.
// A font that cannot be opened is reported once, as one error naming the file
// and how to fix it, and its text is measured by estimate from then on; the
// game never stops for a missing font. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/Font.h"

namespace Corvel {

// The Nanum fonts, where Debian's fonts-nanum package installs them.
inline constexpr std::string_view kNanumFontDirectory = "/usr/share/fonts/truetype/nanum";
inline constexpr const char* kFontDirectoryVariable = "ZARVO_FONT_DIR";
inline constexpr std::string_view kDefaultFontName = "NanumGothic";

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1 };

class FontLibrary {
public:
  static FontLibrary& Instance();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  std::string Directory() const;
  // An empty folder goes back to the environment or the default. Fonts
  // opened so far are forgotten.
  void SetDirectory(std::string directory);

  // The file of a font name: "NanumGothic" with Bold is
  // "<folder>/NanumGothicBold.ttf". A name ending in ".ttf" or ".otf" is a
  // file name (inside the folder unless it is an absolute path).
  std::string PathOf(std::string_view name, FontStyle style) const;
  // Never fails; see the header comment for a missing file.
  const Font& Get(std::string_view name, FontStyle style, int size);
  // Opens the default font once, so a missing font is reported at start-up
  // rather than at the first label. True when it opened.
  bool CheckDefaultFont();

  // The pupil's text size, as a factor of every label's own size (1, 1.25
  // or 1.5 from the settings). Changing it changes the generation, so labels
  // ask for their font again; the fonts opened so far are kept.
  float TextScale() const { return _textScale; }
  void SetTextScale(float factor);
  // A label's size in pixels at the current text size, rounded.
  int ScaledSize(int size) const;

  // Changes whenever cached fonts are forgotten or the text size changes;
  // holders of a Font pointer compare it to know when to ask again.
  std::uint64_t Generation() const { return _generation; }
  // Forgets the opened fonts and the files already reported (tests).
  void Clear();

private:
  FontLibrary() = default;
  ~FontLibrary();
  bool EnsureTtf();

  std::string _directory;
  std::map<std::pair<std::string, int>, std::unique_ptr<Font>> _fonts;
  std::set<std::string> _reported;
  std::uint64_t _generation = 1;
  float _textScale = 1.0f;
  bool _ttfTried = false;
  bool _ttfReady = false;
};

} // namespace Corvel
