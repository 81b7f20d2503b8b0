/*
 * Looks layers up by name or number in one small table, scanned from the top, and builds masks
 * from the numbers found.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace Corvel {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 2> kNamedLayers{{
    {LayerMask::kDefault, "Default"},
    {LayerMask::kActor, "Actor"},
}};

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : kNamedLayers) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  for (const auto& [number, layerName] : kNamedLayers) {
    if (number == layer) return layerName;
  }
  return {};
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask = Nothing();
  // An unknown name gives -1, which Only turns into an empty mask, so the union stays as it was.
  // Actor alone gives 1 << 8 = 256.
  for (std::string_view name : names) mask = mask | Only(NameToLayer(name));
  return mask;
}

} // namespace Corvel
