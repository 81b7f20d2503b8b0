/*
 * Loading is all or nothing: the first fault in the file ends it with a reason, and no partly
 * filled texts are returned. Find then searches what was loaded.
 */
#include "game/level/ZvLevelTexts.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Halvorn::Zarvo {

namespace {

using nlohmann::json;

// A null error pointer is allowed and drops the reason.
std::optional<ZvLevelTexts> Refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// The key is tested first because indexing a const JSON object with a missing key is undefined.
bool IsText(const json& object, const char* key) { return object.contains(key) && object[key].is_string(); }
// Whole numbers only: 1 passes, while 1.0 and "1" are refused.
bool IsNumber(const json& object, const char* key) {
  return object.contains(key) && object[key].is_number_integer();
}

} // namespace

// If two entries share a stage and level, the first wins. The pointer leads into levels and dies
// when that vector changes or goes away.
const ZvLevelText* ZvLevelTexts::Find(int stage, int level) const {
  for (const ZvLevelText& text : levels) {
    if (text.stage == stage && text.level == level) return &text;
  }
  return nullptr;
}

std::optional<ZvLevelTexts> ZvLevelTexts::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file);
  if (!in) return Refuse(error, file.string() + ": cannot be read");
  // With exceptions turned off, a syntax error gives a discarded value, which the next line tests.
  json root = json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return Refuse(error, file.string() + ": not a JSON object");
  if (!root.contains("tutorial") || !root["tutorial"].is_array() || !root.contains("levels") ||
      !root["levels"].is_array()) {
    return Refuse(error, file.string() + ": needs the lists \"tutorial\" and \"levels\"");
  }
  ZvLevelTexts texts;
  for (const json& page : root["tutorial"]) {
    if (!page.is_string()) return Refuse(error, file.string() + ": a tutorial page is not a text");
    texts.tutorial.push_back(page.get<std::string>());
  }
  for (const json& entry : root["levels"]) {
    if (!entry.is_object() || !IsNumber(entry, "stage") || !IsNumber(entry, "level") || !IsText(entry, "title") ||
        !IsText(entry, "goal")) {
      // The number is the entry's place in the list, counted from 1, not its "level" value: after
      // two good entries a bad one is reported as level 3.
      return Refuse(error, file.string() + ": level " + std::to_string(texts.levels.size() + 1) +
                               " needs a stage, a level, a title and a goal");
    }
    texts.levels.push_back({entry["stage"].get<int>(), entry["level"].get<int>(), entry["title"].get<std::string>(),
                            entry["goal"].get<std::string>()});
  }
  return texts;
}

std::optional<ZvLevelTexts> ZvLevelTexts::LoadShipped(std::string* error) {
  return Load(Corvel::Resources::Root() / kResourceFile, error);
}

} // namespace Halvorn::Zarvo
