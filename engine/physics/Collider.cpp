/*
 * Enabling and disabling move a collider into and out of its world's registry list; the helpers
 * turn its centre and scale into world terms.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/ColliderRegistry.h"

namespace Corvel {

void Collider::OnEnable() { ColliderRegistry::Add(*this); }

void Collider::OnDisable() { ColliderRegistry::Remove(*this); }

Vector3 Collider::WorldCenter() const { return GetTransform()->TransformPoint(_center); }

float Collider::LargestOf(Vector3 scale) {
  // Signs are dropped, so a mirrored scale of (-3, 1, 2) gives 3.
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

} // namespace Corvel
