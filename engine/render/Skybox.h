#pragma once
// The sky component of a camera object: the level gives it its sky material,
// and the camera draws that gradient behind the board when it clears with
// Skybox.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/SkyMaterial.h"

namespace Corvel {

class Skybox : public Behaviour {
public:
  std::shared_ptr<const SkyMaterial> Material() const { return _material; }
  void SetMaterial(std::shared_ptr<const SkyMaterial> material);

  // ----- registration: the material by resource path ("Skies/Day")
  std::string MaterialPath() const { return _materialPath; }
  // Loads the sky at once; an empty path clears it. A path that does not load
  // leaves no sky (the camera clears with its colour) after the store's log line.
  void SetMaterialPath(std::string path);

private:
  std::shared_ptr<const SkyMaterial> _material;
  std::string _materialPath;
};

} // namespace Corvel
