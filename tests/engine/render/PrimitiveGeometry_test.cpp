// The primitive meshes keep the promises the renderer relies on: they fill
// the unit cube (the capsule half as wide as tall, the plane flat), their normals are unit length and point out, and every
// triangle turns the same way as its normals.
#include "engine/render/PrimitiveGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Corvel;

namespace {

// Allows for the rounding in positions and normals held as floats.
constexpr float kSlack = 1e-4f;

struct Extent {
  PrimitiveMesh kind;
  // Half the size on each axis. The test compares the largest corner with it and the smallest with
  // its negative, so a mesh of the right size that is off centre fails too.
  Vector3 halfSize;
};

TEST(PrimitiveGeometry, EveryMeshFillsTheUnitCube) {
  const Extent extents[] = {
      {PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}},
      {PrimitiveMesh::Cylinder, {0.5f, 0.5f, 0.5f}}, {PrimitiveMesh::Capsule, {0.25f, 0.5f, 0.25f}},
      {PrimitiveMesh::Cone, {0.5f, 0.5f, 0.5f}},    {PrimitiveMesh::Plane, {0.5f, 0.0f, 0.5f}},
  };
  for (const auto& [kind, halfSize] : extents) {
    SCOPED_TRACE(PrimitiveMeshName(kind));
    MeshData mesh = PrimitiveGeometry::Build(kind);
    ASSERT_FALSE(mesh.vertices.empty());
    // Both start far outside the shape on the wrong side, so the first vertex replaces them. An
    // empty mesh would leave them as they are, which the assertion above rules out.
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : mesh.vertices) {
      min = Vector3::Min(min, v.position);
      max = Vector3::Max(max, v.position);
    }
    EXPECT_TRUE(ApproxEqual(max, halfSize, kSlack)) << max;
    EXPECT_TRUE(ApproxEqual(min, -halfSize, kSlack)) << min;
  }
}

TEST(PrimitiveGeometry, TrianglesFaceTheWayTheirNormalsPoint) {
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) {
    SCOPED_TRACE(PrimitiveMeshName(kind));
    MeshData mesh = PrimitiveGeometry::Build(kind);
    // Whole triangles only: this is what keeps i + 2 inside the index list in the loop below.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_GE(mesh.indices.size(), 6u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
      // The cross product of two edges points to the side that the vertex order turns towards;
      // swapping b and c would flip it. Its dot product with the summed normals is positive when
      // both agree. A triangle with no area gives 0 and fails as well, since the comparison is
      // strict.
      Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
      ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3 << " is turned in";
    }
  }
}

TEST(PrimitiveGeometry, NormalsAreUnitAndPointAwayFromTheCentre) {
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) {
    SCOPED_TRACE(PrimitiveMeshName(kind));
    for (const MeshVertex& v : PrimitiveGeometry::Build(kind).vertices) {
      ASSERT_NEAR(v.normal.Magnitude(), 1.0f, kSlack);
      // Every shape is convex around its centre; the plane's centre lies on it.
      if (kind != PrimitiveMesh::Plane) {
        // For a convex shape around the origin, an outward normal and its position never point
        // apart: on the box's +x face the product is 1 * 0.5 = 0.5.
        ASSERT_GE(Vector3::Dot(v.normal, v.position), -kSlack) << v.position;
      }
    }
  }
}

TEST(PrimitiveGeometry, MoreSlicesMakeRoundShapesRounder) {
  MeshData coarse = PrimitiveGeometry::Build(PrimitiveMesh::Cylinder, 8);
  MeshData fine = PrimitiveGeometry::Build(PrimitiveMesh::Cylinder, 32);
  EXPECT_GT(fine.indices.size(), coarse.indices.size());
  // The slice count has no effect on flat shapes: 6 faces * 2 triangles * 3 indices = 36.
  EXPECT_EQ(PrimitiveGeometry::Build(PrimitiveMesh::Box, 8).indices.size(), 36u) << "a box has 12 triangles always";
}

TEST(PrimitiveMesh, NamesRoundTripAndUnknownNamesAreRefused) {
  for (PrimitiveMesh kind : AllPrimitiveMeshes()) EXPECT_EQ(ParsePrimitiveMesh(PrimitiveMeshName(kind)), kind);
  EXPECT_EQ(ParsePrimitiveMesh("box"), std::nullopt) << "names are exact";
  EXPECT_EQ(ParsePrimitiveMesh("Cube"), std::nullopt);
}

} // namespace
