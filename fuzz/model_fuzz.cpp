// Fuzzes the model importer: the text is read as the resource store reads a
// ".model.json" file, and a model that loads is built into the scene (one
// object per part) and torn down again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Model.h"
#include "engine/text/BoundedJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Corvel::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  std::optional<nlohmann::json> json = Corvel::TryParseBoundedJson(
      std::string_view(reinterpret_cast<const char*>(data), size), Corvel::kMaxContentDepth);
  if (!json) return 0;
  std::shared_ptr<Corvel::Model> model = Corvel::Model::Parse(*json, "Fuzz", "03. Models/Fuzz.model.json");
  if (!model) return 0;
  Corvel::World world;
  (void)model->PartCount();
  if (Corvel::SceneObject* built = model->Instantiate()) Corvel::DestroyImmediate(built);
  return 0;
}
