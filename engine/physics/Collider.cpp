#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

Vector3 Collider::WorldCenter() const { return GetTransform()->TransformPoint(_center); }

float Collider::LargestScale() const {
  const Vector3 scale = GetTransform()->LossyScale();
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

} // namespace Corvel
