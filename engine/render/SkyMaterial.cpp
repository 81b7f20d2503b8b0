/*
 * Blends a sky's three colours by elevation, and builds a sky from a JSON file. Import takes the
 * fields in turn and gives up at the first bad one, so a half-filled sky is never returned.
 */
#include "engine/render/SkyMaterial.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

namespace Corvel {

Color SkyMaterial::Sample(float elevation) const {
  float e = Mathf::Clamp(elevation, -1.0f, 1.0f);
  // The square root keeps the horizon band thin and most of the sky its top colour.
  if (e >= 0) return Color::Lerp(_horizon, _top, std::sqrt(e));
  // Mirrors the upper half: at -0.25 the root is 0.5, halfway from horizon to bottom.
  return Color::Lerp(_horizon, _bottom, std::sqrt(-e));
}

std::shared_ptr<Resource> SkyMaterial::Import(const ImportSource& source) {
  std::optional<std::string> text = source.ReadText();
  if (!text) return nullptr;
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  // The parse is told not to throw; broken JSON comes back as a discarded value, which is no
  // object either.
  if (!json.is_object()) {
    Log::Error("{0}: a sky is a JSON object with \"top\", \"horizon\" and \"bottom\" colours", source.sourceName);
    return nullptr;
  }
  Color colours[3];
  // Same order as the constructor's parameters below.
  const char* names[3] = {"top", "horizon", "bottom"};
  for (int i = 0; i < 3; ++i) {
    auto field = json.find(names[i]);
    if (field == json.end()) {
      Log::Error("{0}: the sky has no \"{1}\" colour", source.sourceName, names[i]);
      return nullptr;
    }
    if (auto error = FieldCodec<Color>::Read(*field, colours[i], nullptr)) {
      Log::Error("{0}: \"{1}\": {2}", source.sourceName, names[i], error->message);
      return nullptr;
    }
  }
  return std::make_shared<SkyMaterial>(colours[0], colours[1], colours[2]);
}

} // namespace Corvel
