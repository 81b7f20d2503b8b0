#pragma once
// The importers of a level's two files under "01. Levels/": ".level" (the
// board, ZvLevelFile.h) and ".blockset" (the blocks the level offers: one
// block template path per line, '#' starts a comment, an optional line
// "largest-number N" caps the numbers typed into the blocks' inputs at the
// whole number N, an optional line "max-blocks N" lets the canvas hold at
// most N blocks, and "shortest-program N" names the size of the shortest
// known program; all are kept in a ZvStageCodeBlocks on the root). Both become templates
// of the resource store, so "01. Levels/Level01-01" and
// "01. Levels/StageCodeBlocks01-01" load and instantiate like any other.
// A bad file logs one error naming the file, the line and the fault, and
// gives no template, so nothing of it reaches the scene. A level's variants
// (ZvLevelFile.h) are built with its first board into one ZvLevelBoards. A level named
// "LevelSS-LL" also needs its block set "StageCodeBlocksSS-LL" beside it.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"
#include "engine/resources/Template.h"
#include "game/level/ZvLevelFile.h"

namespace Halvorn::Zarvo {

class ZvLevelImporter {
public:
  static constexpr const char* kLevelExtension = ".level";
  static constexpr const char* kBlockSetExtension = ".blockset";

  static void Register();

  // The template, or the fault described ("file:line: what"). `resourcePath`
  // is the level's store path, for finding its block set; empty skips that.
  using Outcome = std::variant<Corvel::Template, std::string>;
  // Every board of the level, the first one first (ZvLevelBoards).
  using BoardsOutcome = std::variant<std::vector<Corvel::Template>, std::string>;
  static BoardsOutcome BoardsFromText(std::string_view text, const std::string& sourceName, const std::string& name,
                                      const std::string& resourcePath = {});
  // The first board's template.
  static Outcome LevelFromText(std::string_view text, const std::string& sourceName, const std::string& name,
                               const std::string& resourcePath = {});
  static Outcome BlockSetFromText(std::string_view text, const std::string& sourceName, const std::string& name);

  // "01. Levels/StageCodeBlocks01-02" beside "01. Levels/Level01-02"; empty
  // for a level not named that way.
  static std::string BlockSetPathOf(std::string_view levelPath);

private:
  static std::shared_ptr<Corvel::Resource> ImportLevel(const Corvel::ImportSource& source);
  static std::shared_ptr<Corvel::Resource> ImportBlockSet(const Corvel::ImportSource& source);
};

} // namespace Halvorn::Zarvo
