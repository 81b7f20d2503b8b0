/*
 * Finds the light to draw with by searching the current world again on each call, so a light
 * switched off or destroyed is passed over without any bookkeeping.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace Corvel {

Light* Light::Main() {
  if (!World::HasCurrent()) return nullptr;
  for (Light* light : World::Current().FindObjectsOfType<Light>()) {
    if (light->IsActiveAndEnabled() && !light->IsDestroyRequested()) return light;
  }
  return nullptr;
}

Vector3 Light::Direction() const { return GetTransform()->Forward(); }

void Light::SetShadowStrength(float strength) { _shadowStrength = Mathf::Clamp01(strength); }

} // namespace Corvel
