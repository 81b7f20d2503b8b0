#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace Corvel {

ShapeQueries::Sphere SphereCollider::WorldShape() const {
  return {WorldCenter(), std::fabs(_radius) * LargestScale()};
}

bool SphereCollider::OverlapsSphere(Vector3 centre, float radius) const {
  return ShapeQueries::SphereTouchesSphere({centre, radius}, WorldShape());
}

std::optional<float> SphereCollider::RaycastDistance(const Ray& ray) const {
  return ShapeQueries::RayEnters(ray, WorldShape());
}

} // namespace Corvel
