// libFuzzer target for the game's authored formats: an input that opens
// with '{' goes through the generic template loader, one that holds "grid"
// through the level importer, anything else through the block-set importer.
// Whatever loads is also instantiated and torn down again, so a template
// that passes its checks must also build. Content comes from the resource
// store (unit and block templates), as in the game.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Template.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelImporter.h"

namespace {

void RegisterOnce() {
  static const bool registered = [] {
    Corvel::Log::SetConsoleEnabled(false);
    Corvel::World world;
    Halvorn::Zarvo::RegisterGameTypes();
    return true;
  }();
  (void)registered;
}

void Build(const Corvel::Template& tmpl) {
  Corvel::SceneObject* made = tmpl.Instantiate();
  if (made) Corvel::DestroyImmediate(made);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegisterOnce();
  // A world per input: what one input's objects leave behind (a component
  // that makes objects of its own) must not slow or sway the next.
  Corvel::World world;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  using Halvorn::Zarvo::ZvLevelImporter;
  if (!text.empty() && text.front() == '{') {
    if (auto tmpl = Corvel::Template::ParseText(text, "fuzz.json")) Build(*tmpl);
    return 0;
  }
  ZvLevelImporter::Outcome outcome = text.find("grid") != std::string_view::npos
                                         ? ZvLevelImporter::LevelFromText(text, "fuzz.level", "Fuzz")
                                         : ZvLevelImporter::BlockSetFromText(text, "fuzz.blockset", "Fuzz");
  if (auto* tmpl = std::get_if<Corvel::Template>(&outcome)) Build(*tmpl);
  return 0;
}
