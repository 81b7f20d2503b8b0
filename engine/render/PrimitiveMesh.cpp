/*
 * Converts between primitive meshes and their names through two tables that share one index.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>

namespace Corvel {

namespace {

constexpr std::array<PrimitiveMesh, 6> kAll{PrimitiveMesh::Box,     PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                            PrimitiveMesh::Capsule, PrimitiveMesh::Cone,   PrimitiveMesh::Plane};
// Same order as kAll and the enum values: ParsePrimitiveMesh finds "Cone" at 4 and returns
// kAll[4].
constexpr std::array<std::string_view, 6> kNames{"Box", "Sphere", "Cylinder", "Capsule", "Cone", "Plane"};

} // namespace

std::span<const PrimitiveMesh> AllPrimitiveMeshes() { return kAll; }

std::string_view PrimitiveMeshName(PrimitiveMesh mesh) {
  // A negative value wraps to a huge index here, so the bound check below gives it "Box" too.
  auto index = static_cast<std::size_t>(mesh);
  return index < kNames.size() ? kNames[index] : std::string_view("Box");
}

std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return kAll[i];
  }
  return std::nullopt;
}

} // namespace Corvel
