#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

ShapeQueries::Box BoxCollider::WorldShape() const {
  const Vector3 scale = GetTransform()->LossyScale();
  const Vector3 half{std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f,
                     std::fabs(_size.z * scale.z) * 0.5f};
  return {WorldCenter(), GetTransform()->Rotation(), half};
}

bool BoxCollider::OverlapsSphere(Vector3 centre, float radius) const {
  return ShapeQueries::SphereTouchesBox({centre, radius}, WorldShape());
}

std::optional<float> BoxCollider::RaycastDistance(const Ray& ray) const {
  return ShapeQueries::RayEnters(ray, WorldShape());
}

} // namespace Corvel
