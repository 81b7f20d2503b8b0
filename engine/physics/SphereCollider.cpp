#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

ShapeQueries::Sphere SphereCollider::WorldShape() const {
  const Transform::WorldPose pose = GetTransform()->GetWorldPose();
  return {pose.TransformPoint(Center()), std::fabs(_radius) * LargestOf(pose.scale)};
}

bool SphereCollider::OverlapsSphere(Vector3 centre, float radius) const {
  return ShapeQueries::SphereTouchesSphere({centre, radius}, WorldShape());
}

std::optional<float> SphereCollider::RaycastDistance(const Ray& ray) const {
  return ShapeQueries::RayEnters(ray, WorldShape());
}

} // namespace Corvel
