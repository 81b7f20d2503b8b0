/*
 * Keeps the sky material and its resource path in step, whichever of the two is set.
 */
#include "engine/render/Skybox.h"

#include "engine/resources/Resources.h"

namespace Corvel {

void Skybox::SetMaterial(std::shared_ptr<const SkyMaterial> material) {
  _material = std::move(material);
  _materialPath = _material ? _material->ResourcePath() : std::string();
}

void Skybox::SetMaterialPath(std::string path) {
  _materialPath = std::move(path);
  // The store refuses an empty path with an error, so clearing must not reach it.
  _material = _materialPath.empty() ? nullptr : Resources::Load<SkyMaterial>(_materialPath);
}

} // namespace Corvel
