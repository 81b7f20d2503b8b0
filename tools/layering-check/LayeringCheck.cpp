/*
 * Walks a source tree and reports the include lines that reach a folder or library header barred
 * to the file they stand in. CheckLayering gathers and sorts the source files, then CheckFile
 * passes each line through ParseInclude, ResolveInclude and BrokenRule. BrokenRule works on text
 * alone, so a pair of paths can be judged without a tree on disk. The rules are matched as path
 * prefixes, which is why paths are first made relative to the root and written with "/".
 */
#include "tools/layering-check/LayeringCheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <system_error>

namespace ZarvoTools {

namespace {

namespace fs = std::filesystem;

// The closing "/" in each prefix matters: "game/" must not match a folder such as "gamepad/". A
// folder without a row here, such as tools/, is held to the platform header rule alone.
struct LayerRule {
  std::string_view layer;
  std::vector<std::string_view> below;  // folders the layer may not reach up to
};

// Each layer sees only the layers under it. The game and the server session
// stand side by side on the session record; the screens stand on both.
const std::array<LayerRule, 7> kLayerRules{{
    {"engine/", {"framework/", "blocks/", "session/", "game/", "net/", "screens/", "server/", "app/"}},
    {"framework/", {"blocks/", "session/", "game/", "net/", "screens/"}},
    {"blocks/", {"session/", "game/", "net/", "screens/"}},
    {"session/", {"blocks/", "game/", "net/", "screens/", "app/"}},
    {"game/", {"net/", "screens/", "app/"}},
    {"net/", {"game/", "screens/", "app/"}},
    {"screens/", {"app/"}},
}};

// Headers of the window, drawing and sound libraries.
constexpr std::array<std::string_view, 7> kPlatformHeaders{"SDL2/", "SDL.h", "SDL_", "GL/", "GLES", "epoxy/", "AL/"};
constexpr std::array<std::string_view, 2> kPlatformFolders{"engine/platform/desktop/",
                                                           "tests/engine/platform/desktop/"};
// The font code measures text with SDL_ttf alone, headless.
constexpr std::array<std::string_view, 2> kFontFolders{"engine/text/", "tests/engine/text/"};
// Compared as whole names, since the prefix "SDL_" would let other SDL headers through.
constexpr std::array<std::string_view, 2> kFontHeaders{"SDL2/SDL_ttf.h", "SDL_ttf.h"};

constexpr std::array<std::string_view, 6> kSourceExtensions{".h", ".hpp", ".inl", ".c", ".cc", ".cpp"};

// substr stops at the end of the text, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

template <std::size_t N>
bool StartsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [text](std::string_view p) { return StartsWith(text, p); });
}

// "build-debug" is skipped but "builder" is walked. The root itself is never tested, so a root
// named "." or "build" still works.
bool IsSkippedFolder(const fs::path& folder) {
  const std::string name = folder.filename().string();
  return name.empty() || name.front() == '.' || name == "build" || StartsWith(name, "build-") || name == "node_modules";
}

bool IsSource(const fs::path& file) {
  const std::string extension = file.extension().string();
  return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) != kSourceExtensions.end();
}

// A quoted include may name a file next to the includer; such a name is
// checked as the tree path it reaches. Anything else is read from the root.
std::string ResolveInclude(const fs::path& root, const fs::path& file, const std::string& written, bool quoted) {
  if (quoted) {
    std::error_code error;
    // From engine/core/A.cpp, "../../game/B.h" becomes game/B.h, so a relative path is held to the
    // same rules as a root path.
    const fs::path beside = (file.parent_path() / written).lexically_normal();
    if (fs::is_regular_file(beside, error)) {
      const fs::path relative = beside.lexically_relative(root);
      // A path starting with ".." lies outside the root, where no layer applies, so the written
      // name is used instead.
      if (!relative.empty() && !StartsWith(relative.generic_string(), "..")) return relative.generic_string();
    }
  }
  return fs::path(written).lexically_normal().generic_string();
}

struct IncludeLine {
  bool quoted = false;
  std::string written;
};

// `#include "x"` or `#include <x>`, blanks allowed before and after the '#'.
std::optional<IncludeLine> ParseInclude(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  constexpr std::string_view kKeyword = "include";
  std::size_t at = line.find_first_not_of(kBlanks);
  if (at == std::string_view::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(kBlanks, at + 1);
  if (at == std::string_view::npos || line.substr(at, kKeyword.size()) != kKeyword) return std::nullopt;
  at = line.find_first_not_of(kBlanks, at + kKeyword.size());
  // Turns away includes of a macro name, and also include_next, whose "_" follows the keyword.
  if (at == std::string_view::npos || (line[at] != '"' && line[at] != '<')) return std::nullopt;
  const bool quoted = line[at] == '"';
  const std::size_t end = line.find(quoted ? '"' : '>', at + 1);
  if (end == std::string_view::npos) return std::nullopt;
  // For `#  include "a/b.h"` the quotes are at 11 and 17, so 5 characters are taken from 12.
  return IncludeLine{quoted, std::string(line.substr(at + 1, end - at - 1))};
}

void CheckFile(const fs::path& root, const fs::path& file, std::vector<LayeringViolation>& out) {
  std::ifstream in(file);
  const std::string relative = file.lexically_relative(root).generic_string();
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const std::optional<IncludeLine> include = ParseInclude(text);
    if (!include) continue;
    const std::string included = ResolveInclude(root, file, include->written, include->quoted);
    std::string rule = BrokenRule(relative, included);
    if (!rule.empty()) out.push_back({relative, line, include->written, std::move(rule)});
  }
}

} // namespace

// Layer rules come first, so an include yields at most one rule.
std::string BrokenRule(std::string_view file, std::string_view included) {
  for (const LayerRule& rule : kLayerRules) {
    if (!StartsWith(file, rule.layer)) continue;
    for (std::string_view above : rule.below) {
      if (StartsWith(included, above)) {
        return std::string(rule.layer) + " must not include " + std::string(above);
      }
    }
  }
  if (!StartsWithAny(included, kPlatformHeaders) || StartsWithAny(file, kPlatformFolders)) return {};
  const bool fontHeader = std::find(kFontHeaders.begin(), kFontHeaders.end(), included) != kFontHeaders.end();
  if (fontHeader && StartsWithAny(file, kFontFolders)) return {};
  return "only engine/platform/desktop/ includes SDL, OpenGL or OpenAL headers"
         " (SDL_ttf also in the engine's font code, engine/text/)";
}

std::vector<LayeringViolation> CheckLayering(const fs::path& root) {
  std::vector<LayeringViolation> out;
  std::vector<fs::path> files;
  const fs::path base = root.lexically_normal();
  for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && IsSkippedFolder(it->path())) {
      // Must come before the loop's ++it, which would otherwise descend into the folder; continue
      // alone skips just the entry.
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(it->path())) files.push_back(it->path());
  }
  // Directory order is unspecified, so sorting keeps the report the same between runs.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) CheckFile(base, file, out);
  return out;
}

// Shows the include as written, which may differ from the resolved path that was judged.
std::string Describe(const LayeringViolation& violation) {
  return violation.file + ":" + std::to_string(violation.line) + ": " + violation.rule + " (" + violation.include + ")";
}

} // namespace ZarvoTools
