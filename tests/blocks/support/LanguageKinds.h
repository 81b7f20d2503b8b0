#pragma once
// The block kinds of the language itself among the shipped ".block" files.
// The game's command and sensor kinds name instructions of the game layer,
// which builds them in its own tests (tests/game/GameBlockTemplates_test.cpp).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "blocks/Pyx_BlockTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/Resources.h"

namespace ZarvoTest {

inline bool IsLanguageKind(const std::filesystem::path& file) {
  std::ifstream in(file);
  nlohmann::json kind = nlohmann::json::parse(in, nullptr, false);
  if (kind.is_discarded() || !kind.contains("instruction") || !kind["instruction"].is_string()) return true;
  RegisterBlockTypes();
  return Corvel::TypeRegistry::Instance().Find(kind["instruction"].get<std::string>()) != nullptr;
}

// Their names ("Repeat", "Wait"), sorted.
inline std::vector<std::string> LanguageKindNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Corvel::Resources::Root() / "Blocks")) {
    if (entry.path().extension() == ".block" && IsLanguageKind(entry.path())) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace ZarvoTest
