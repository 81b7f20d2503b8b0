#include "engine/render/PrimitiveGeometry.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Corvel {

namespace {

// One point of a profile turned about the y axis: its distance from the
// axis, its height, and the normal's outward and upward parts.
struct ProfilePoint {
  float radius;
  float y;
  float normalOut;
  float normalUp;
};

// Appends a triangle turned to face along its corners' normals; slivers
// (at the poles of a sphere or the tip of a cone) are dropped.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex& va = mesh.vertices[a];
  const MeshVertex& vb = mesh.vertices[b];
  const MeshVertex& vc = mesh.vertices[c];
  Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
  if (face.SqrMagnitude() < 1e-12f) return;
  Vector3 normal = va.normal + vb.normal + vc.normal;
  if (Vector3::Dot(face, normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint32_t AddVertex(MeshData& mesh, Vector3 position, Vector3 normal) {
  mesh.vertices.push_back({position, normal.Normalized()});
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A flat quad centred on `centre` spanned by the half axes u and v.
void AddQuad(MeshData& mesh, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
  std::uint32_t a = AddVertex(mesh, centre - u - v, normal);
  std::uint32_t b = AddVertex(mesh, centre + u - v, normal);
  std::uint32_t c = AddVertex(mesh, centre + u + v, normal);
  std::uint32_t d = AddVertex(mesh, centre - u + v, normal);
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

void AddRevolved(MeshData& mesh, const std::vector<ProfilePoint>& profile, int slices) {
  auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  auto ring = static_cast<std::uint32_t>(slices + 1);  // the seam is doubled so normals stay per ring
  for (const ProfilePoint& p : profile) {
    for (int j = 0; j <= slices; ++j) {
      float angle = 2.0f * Mathf::kPi * static_cast<float>(j) / static_cast<float>(slices);
      float c = std::cos(angle), s = std::sin(angle);
      AddVertex(mesh, {p.radius * c, p.y, p.radius * s}, {p.normalOut * c, p.normalUp, p.normalOut * s});
    }
  }
  for (std::uint32_t k = 0; k + 1 < profile.size(); ++k) {
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(slices); ++j) {
      std::uint32_t a = first + k * ring + j, b = a + 1, c = a + ring + 1, d = a + ring;
      AddTriangle(mesh, a, b, c);
      AddTriangle(mesh, a, c, d);
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& mesh, float y, float radius, float facing, int slices) {
  std::uint32_t centre = AddVertex(mesh, {0, y, 0}, {0, facing, 0});
  for (int j = 0; j <= slices; ++j) {
    float angle = 2.0f * Mathf::kPi * static_cast<float>(j) / static_cast<float>(slices);
    AddVertex(mesh, {radius * std::cos(angle), y, radius * std::sin(angle)}, {0, facing, 0});
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(slices); ++j) {
    AddTriangle(mesh, centre, centre + 1 + j, centre + 2 + j);
  }
}

// Latitudes of a sphere of `radius` from `fromAngle` to `toAngle` (radians,
// 0 at the equator), centred at height `centreY`.
void AppendArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float fromAngle, float toAngle,
               int steps) {
  for (int i = 0; i <= steps; ++i) {
    float t = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
    float c = std::cos(t), s = std::sin(t);
    profile.push_back({radius * c, centreY + radius * s, c, s});
  }
}

MeshData Box() {
  MeshData mesh;
  const float h = 0.5f;
  AddQuad(mesh, {h, 0, 0}, {0, h, 0}, {0, 0, h}, Vector3::Right());
  AddQuad(mesh, {-h, 0, 0}, {0, 0, h}, {0, h, 0}, Vector3::Left());
  AddQuad(mesh, {0, h, 0}, {0, 0, h}, {h, 0, 0}, Vector3::Up());
  AddQuad(mesh, {0, -h, 0}, {h, 0, 0}, {0, 0, h}, Vector3::Down());
  AddQuad(mesh, {0, 0, h}, {h, 0, 0}, {0, h, 0}, Vector3::Forward());
  AddQuad(mesh, {0, 0, -h}, {0, h, 0}, {h, 0, 0}, Vector3::Back());
  return mesh;
}

MeshData Sphere(int slices) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  AppendArc(profile, 0.5f, 0.0f, -Mathf::kPi / 2, Mathf::kPi / 2, slices / 2);
  AddRevolved(mesh, profile, slices);
  return mesh;
}

// Half as wide as it is tall: two hemispheres of radius 1/4 joined by a
// straight band.
MeshData Capsule(int slices) {
  MeshData mesh;
  const float radius = 0.25f;
  std::vector<ProfilePoint> profile;
  int quarter = slices / 4 > 1 ? slices / 4 : 2;
  AppendArc(profile, radius, -0.5f + radius, -Mathf::kPi / 2, 0.0f, quarter);
  AppendArc(profile, radius, 0.5f - radius, 0.0f, Mathf::kPi / 2, quarter);
  AddRevolved(mesh, profile, slices);
  return mesh;
}

MeshData Cylinder(int slices) {
  MeshData mesh;
  AddRevolved(mesh, {{0.5f, -0.5f, 1, 0}, {0.5f, 0.5f, 1, 0}}, slices);
  AddDisc(mesh, 0.5f, 0.5f, 1.0f, slices);
  AddDisc(mesh, -0.5f, 0.5f, -1.0f, slices);
  return mesh;
}

// The side's normal leans up by radius ÷ height.
MeshData Cone(int slices) {
  MeshData mesh;
  AddRevolved(mesh, {{0.5f, -0.5f, 1.0f, 0.5f}, {0.0f, 0.5f, 1.0f, 0.5f}}, slices);
  AddDisc(mesh, -0.5f, 0.5f, -1.0f, slices);
  return mesh;
}

MeshData Plane() {
  MeshData mesh;
  AddQuad(mesh, {0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}, Vector3::Up());
  return mesh;
}

} // namespace

MeshData PrimitiveGeometry::Build(PrimitiveMesh mesh, int slices) {
  if (slices < 4) slices = 4;
  switch (mesh) {
    case PrimitiveMesh::Box: return Box();
    case PrimitiveMesh::Sphere: return Sphere(slices);
    case PrimitiveMesh::Cylinder: return Cylinder(slices);
    case PrimitiveMesh::Capsule: return Capsule(slices);
    case PrimitiveMesh::Cone: return Cone(slices);
    case PrimitiveMesh::Plane: return Plane();
  }
  return Box();
}

} // namespace Corvel
