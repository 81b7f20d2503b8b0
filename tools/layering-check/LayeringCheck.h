#pragma once
// The layering rules of the source tree, checked on the include lines of
// every source file. The include root is the whole repository, so the
// compiler would accept an upward include; this check refuses it:
//   engine/     includes nothing of framework/, blocks/, session/, game/, net/,
//               screens/, server/, app/
//   framework/  includes nothing of blocks/, session/, game/, net/, screens/
//   blocks/     includes nothing of session/, game/, net/, screens/
//   session/    includes nothing of blocks/, game/, net/, screens/, app/
//   game/       includes nothing of net/, screens/, app/
//   net/        includes nothing of game/, screens/, app/
//   screens/    includes nothing of app/
// (the game and the server session both stand on the session record, side
// by side; the lobby and the main-game window stand on both)
// and only the desktop back end (engine/platform/desktop/ and its tests)
// includes SDL, OpenGL or OpenAL headers. The one accepted exception is the
// engine's font code (engine/text/ and its tests), which measures text with
// SDL_ttf and needs no window.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ZarvoTools {

struct LayeringViolation {
  std::string file;     // relative to the root, with "/"
  int line = 0;         // from 1
  std::string include;  // as written between the quotes or brackets
  std::string rule;     // what it breaks, in words

  bool operator==(const LayeringViolation&) const = default;
};

// The rule an include of `included` (root-relative when it names a file of
// the tree, else as written) breaks in the file at `file`, or an empty text.
std::string BrokenRule(std::string_view file, std::string_view included);

// Every violation under `root`, by file path and then line. Build folders,
// hidden folders and node_modules are skipped.
std::vector<LayeringViolation> CheckLayering(const std::filesystem::path& root);

// "engine/core/World.cpp:12: engine/ must not include framework/ (framework/object/HObject.h)"
std::string Describe(const LayeringViolation& violation);

} // namespace ZarvoTools
