#pragma once
// The meshes the engine can draw without any mesh file. Each fills the unit
// cube centred on its object (the capsule is half as wide as it is tall; the
// plane lies flat in it, facing up), so a part's scale is its size in world
// units. Content names them ("Box"); the numbers are fixed so saved values
// keep their meaning.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Corvel {

enum class PrimitiveMesh : std::int32_t { Box = 0, Sphere = 1, Cylinder = 2, Capsule = 3, Cone = 4, Plane = 5 };

// Every primitive, in enumeration order.
std::span<const PrimitiveMesh> AllPrimitiveMeshes();
std::string_view PrimitiveMeshName(PrimitiveMesh mesh);
// "Box", "Sphere", "Cylinder", "Capsule", "Cone" or "Plane"; nothing else.
std::optional<PrimitiveMesh> ParsePrimitiveMesh(std::string_view name);

} // namespace Corvel
