#pragma once
// Draws one primitive mesh (PrimitiveMesh.h) with its object's world
// placement and its material.
#include <string>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"

namespace Corvel {

class MeshRenderer : public Renderer {
public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveMesh mesh, Color color = Color::White()) : _mesh(mesh) { SetColor(color); }

  PrimitiveMesh Mesh() const { return _mesh; }
  void SetMesh(PrimitiveMesh mesh) { _mesh = mesh; }

  // ----- registration: the mesh by name, as content writes it
  std::string MeshName() const { return std::string(PrimitiveMeshName(_mesh)); }
  // An unknown name is logged and the mesh stays as it was.
  void SetMeshName(std::string name);

private:
  PrimitiveMesh _mesh = PrimitiveMesh::Box;
};

} // namespace Corvel
