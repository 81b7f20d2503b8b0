#pragma once
// The words a pupil reads around the levels: the two pages of the tutorial
// and, for every level, its title and one-line goal, kept as content in
// "01. Levels/LevelTexts.texts.json" so that they can change without a
// build:
//
//   {"tutorial": ["page 1", "page 2"],
//    "levels": [{"stage": 1, "level": 1, "title": "…", "goal": "…"}, …]}
//
// A file that is missing or not of this shape gives nothing and says why.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Halvorn::Zarvo {

struct ZvLevelText {
  int stage = 0;
  int level = 0;
  std::string title;
  std::string goal;
};

struct ZvLevelTexts {
  static constexpr const char* kResourceFile = "01. Levels/LevelTexts.texts.json";

  std::vector<std::string> tutorial;
  std::vector<ZvLevelText> levels;

  // The text of one level, or none.
  const ZvLevelText* Find(int stage, int level) const;

  static std::optional<ZvLevelTexts> Load(const std::filesystem::path& file, std::string* error = nullptr);
  // The shipped file, under the resource store's root.
  static std::optional<ZvLevelTexts> LoadShipped(std::string* error = nullptr);
};

} // namespace Halvorn::Zarvo
