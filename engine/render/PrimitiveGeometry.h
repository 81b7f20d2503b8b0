#pragma once
// Triangles of the primitive meshes, built in code: positions with normals
// that point out of the surface. Every triangle (a, b, c) turns so that
// Cross(b - a, c - a) points out as well; in the engine's left-handed world
// that reads clockwise from outside, which is what the renderer culls by.
// Headless, so tests can hold the shapes to their promises.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"

namespace Corvel {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  // Three per triangle.
  std::vector<std::uint32_t> indices;
};

class PrimitiveGeometry {
public:
  // Round shapes go round in this many steps; tiles and dinosaurs stay
  // smooth at board distance with 24.
  static constexpr int kDefaultSlices = 24;

  static MeshData Build(PrimitiveMesh mesh, int slices = kDefaultSlices);
};

} // namespace Corvel
