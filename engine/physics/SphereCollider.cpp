/*
 * Builds the world-space ball that the inherited overlap and ray queries test.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

ShapeQueries::Sphere SphereCollider::WorldShape() const {
  const Transform::WorldPose pose = GetTransform()->GetWorldPose();
  // A radius of -0.5 under scale (1, -3, 2) gives 0.5 * 3 = 1.5.
  return {pose.TransformPoint(Center()), std::fabs(_radius) * LargestOf(pose.scale)};
}

} // namespace Corvel
