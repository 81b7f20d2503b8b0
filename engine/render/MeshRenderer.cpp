/*
 * Sets a renderer's mesh from text through ParsePrimitiveMesh, whose empty result leads to a
 * warning that lists the accepted names.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/log/Log.h"

namespace Corvel {

void MeshRenderer::SetMeshName(std::string name) {
  if (auto mesh = ParsePrimitiveMesh(name)) {
    _mesh = *mesh;
    return;
  }
  Log::Warning("MeshRenderer on '{0}': unknown mesh '{1}' (Box, Sphere, Cylinder, Capsule, Cone or Plane)", Name(),
               name);
}

} // namespace Corvel
