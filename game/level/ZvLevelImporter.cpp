/*
 * Turns the text of a level or a block set into checked templates for the resource store. Register
 * ties both extensions to their import functions, which read the source, hand the text to the
 * matching FromText function and turn a described fault into a log line and a null resource. A
 * level's text is parsed, its block set looked up, and then each board is built and checked in
 * turn. A block set is read line by line into one root node that gathers block copies and
 * settings. Faults travel as strings inside the outcome variants, so the FromText functions also
 * work without an import.
 */
#include "game/level/ZvLevelImporter.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "game/level/ZvLevelBoards.h"
#include "game/level/ZvLevelBuilder.h"
#include "game/level/ZvTemplateNodes.h"
#include "game/stage/ZvStageCodeBlocks.h"

namespace Halvorn::Zarvo {

namespace {

// Carriage returns go from the end only, which lets files with CRLF line ends read like those with
// LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// A template built in code, or the checker's word on it (which it logs).
ZvLevelImporter::Outcome Checked(Corvel::TemplateNode root, const std::string& sourceName) {
  std::optional<Corvel::Template> made = Corvel::Template::FromNode(std::move(root), sourceName);
  // The text names just the source, since the detail is in the checker's own log entry.
  if (!made) return sourceName + ": the built template was refused";
  return std::move(*made);
}

std::shared_ptr<Corvel::Resource> Report(ZvLevelImporter::Outcome outcome) {
  if (auto* error = std::get_if<std::string>(&outcome)) {
    Corvel::Log::Error("Level import error: {0}", *error);
    return nullptr;
  }
  return std::make_shared<Corvel::TemplateResource>(std::move(std::get<Corvel::Template>(outcome)));
}

// The N of a setting line ("largest-number N", "max-blocks N",
// "shortest-program N"): a whole number from 0 up, and nothing after it.
std::optional<int> WholeNumber(std::string_view words) {
  int value = -1;
  auto [end, ec] = std::from_chars(words.data(), words.data() + words.size(), value);
  // from_chars stops at the first character that is no digit, so "12x" fails on the end test.
  // Empty text and numbers too big for an int fail on ec, and "-3" parses but fails on the sign.
  if (ec != std::errc() || end != words.data() + words.size() || value < 0) return std::nullopt;
  return value;
}

} // namespace

void ZvLevelImporter::Register() {
  Corvel::Resources::RegisterImporter(kLevelExtension, &ImportLevel);
  Corvel::Resources::RegisterImporter(kBlockSetExtension, &ImportBlockSet);
}

// For "01. Levels/Level01-02" the folder is "01. Levels/", the name "Level01-02" and the numbers
// "01-02", which gives "01. Levels/StageCodeBlocks01-02". An empty path has no "Level" prefix and
// so gives an empty result.
std::string ZvLevelImporter::BlockSetPathOf(std::string_view levelPath) {
  constexpr std::string_view kPrefix = "Level";
  std::size_t slash = levelPath.rfind('/');
  std::string_view folder = slash == std::string_view::npos ? "" : levelPath.substr(0, slash + 1);
  std::string_view name = levelPath.substr(folder.size());
  if (!name.starts_with(kPrefix)) return {};
  std::string_view numbers = name.substr(kPrefix.size());
  std::size_t dash = numbers.find('-');
  auto digits = [](std::string_view s) {
    return s.size() >= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // The split is at the first dash, so "01-02-03" is refused: its second part, "02-03", is not all
  // digits.
  if (dash == std::string_view::npos || !digits(numbers.substr(0, dash)) || !digits(numbers.substr(dash + 1))) {
    return {};
  }
  return std::string(folder) + "StageCodeBlocks" + std::string(numbers);
}

ZvLevelImporter::BoardsOutcome ZvLevelImporter::BoardsFromText(std::string_view text, const std::string& sourceName,
                                                               const std::string& name,
                                                               const std::string& resourcePath) {
  ZvLevelFile::Result parsed = ZvLevelFile::Parse(text);
  if (auto* error = std::get_if<ZvLevelError>(&parsed)) return error->Describe(sourceName);
  std::string blockSet = BlockSetPathOf(resourcePath);
  // This asks just whether the block set exists; its contents are not read here, so a fault inside
  // it shows up when it is loaded itself.
  if (!blockSet.empty() && !Corvel::Resources::Exists(blockSet)) {
    return ZvLevelError{0, "the level's block set " + blockSet + " is missing"}.Describe(sourceName);
  }
  const ZvLevelDescription& level = std::get<ZvLevelDescription>(parsed);
  std::vector<Corvel::Template> boards;
  // The first fault in any board ends the whole import, and the boards already built are dropped
  // with it.
  for (std::size_t i = 0; i < level.BoardCount(); ++i) {
    ZvLevelBuilder::Result built = ZvLevelBuilder::Build(level.Board(i), name, sourceName);
    if (auto* error = std::get_if<ZvLevelError>(&built)) return error->Describe(sourceName);
    Outcome made = Checked(std::move(std::get<Corvel::TemplateNode>(built)), sourceName);
    if (auto* error = std::get_if<std::string>(&made)) return *error;
    boards.push_back(std::move(std::get<Corvel::Template>(made)));
  }
  return boards;
}

ZvLevelImporter::Outcome ZvLevelImporter::LevelFromText(std::string_view text, const std::string& sourceName,
                                                        const std::string& name, const std::string& resourcePath) {
  BoardsOutcome boards = BoardsFromText(text, sourceName, name, resourcePath);
  if (auto* error = std::get_if<std::string>(&boards)) return *error;
  // front() has an element because BoardCount is at least 1. The variants are built too, so a
  // fault in one of them also fails this call.
  return std::move(std::get<std::vector<Corvel::Template>>(boards).front());
}

ZvLevelImporter::Outcome ZvLevelImporter::BlockSetFromText(std::string_view text, const std::string& sourceName,
                                                           const std::string& name) {
  Corvel::TemplateNode root{.name = name};
  struct Setting {
    std::string_view key;
    std::optional<int> value;
  };
  // The order matters: the entries are read by index when the component is added below.
  Setting settings[] = {{ZvStageCodeBlocks::kLargestNumberKey, {}},
                        {ZvStageCodeBlocks::kMaxBlocksKey, {}},
                        {ZvStageCodeBlocks::kShortestProgramKey, {}}};
  int lineNumber = 0;
  std::size_t start = 0;
  // A last line without a newline ends at text.size(). For "ab\ncd" the lines end at 2 and 5, and
  // start then becomes 6, past the size of 5, which ends the loop.
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    Setting* setting = nullptr;
    for (Setting& candidate : settings) {
      const std::string_view key = candidate.key;
      // The key must end the line or be followed by a space, so a longer word that merely begins
      // with it is taken as a template path. A bare key still matches and gets the error about its
      // number.
      if (line.starts_with(key) && (line.size() == key.size() || line[key.size()] == ' ')) setting = &candidate;
    }
    if (setting) {
      const std::string key(setting->key);
      std::optional<int> value = WholeNumber(Trim(line.substr(key.size())));
      if (!value) return ZvLevelError{lineNumber, key + " needs a whole number from 0 up"}.Describe(sourceName);
      if (setting->value) return ZvLevelError{lineNumber, key + " is given twice"}.Describe(sourceName);
      setting->value = value;
      continue;
    }
    std::string path(line);
    if (!Corvel::Resources::Exists(path)) {
      return ZvLevelError{lineNumber, "there is no block template " + path}.Describe(sourceName);
    }
    auto block = Corvel::Resources::Load<Corvel::TemplateResource>(path);
    if (!block) return ZvLevelError{lineNumber, "the block template " + path + " does not load"}.Describe(sourceName);
    // The prefix counts the children so far: the first block gets "block0/", the second "block1/".
    // A path listed twice thus yields two copies with different id prefixes.
    root.AddChild(ZvTemplateNodes::CopyWithIdPrefix(block->Get().Root(),
                                                    "block" + std::to_string(root.children.size()) + "/"));
  }
  // Without any setting the root carries no such component; with at least one, those left out are
  // stored as kNone.
  if (settings[0].value || settings[1].value || settings[2].value) {
    root.AddComponent("ZvStageCodeBlocks", {{"LargestNumber", settings[0].value.value_or(ZvStageCodeBlocks::kNone)},
                                            {"MaxBlocks", settings[1].value.value_or(ZvStageCodeBlocks::kNone)},
                                            {"ShortestProgram", settings[2].value.value_or(ZvStageCodeBlocks::kNone)}});
  }
  return Checked(std::move(root), sourceName);
}

std::shared_ptr<Corvel::Resource> ZvLevelImporter::ImportLevel(const Corvel::ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  // Unreadable text gives null with no log entry from here.
  if (!text) return nullptr;
  // The file name without its extension becomes the name passed to the builder, while the block
  // set is found through the resource path.
  std::string stem = std::filesystem::path(source.file).stem().string();
  BoardsOutcome boards = BoardsFromText(*text, source.sourceName, stem, source.resourcePath);
  if (auto* error = std::get_if<std::string>(&boards)) {
    Corvel::Log::Error("Level import error: {0}", *error);
    return nullptr;
  }
  return std::make_shared<ZvLevelBoards>(std::move(std::get<std::vector<Corvel::Template>>(boards)));
}

std::shared_ptr<Corvel::Resource> ZvLevelImporter::ImportBlockSet(const Corvel::ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return nullptr;
  std::string stem = std::filesystem::path(source.file).stem().string();
  return Report(BlockSetFromText(*text, source.sourceName, stem));
}

} // namespace Halvorn::Zarvo
