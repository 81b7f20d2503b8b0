/*
 * Builds the box afresh from the object's world pose on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

ShapeQueries::Box BoxCollider::WorldShape() const {
  const Transform::WorldPose pose = GetTransform()->GetWorldPose();
  const Vector3 scale = pose.scale;
  // fabs keeps the half extents non-negative under a mirrored scale: size 2 at scale -3 gives 3.
  const Vector3 half{std::fabs(_size.x * scale.x) * 0.5f, std::fabs(_size.y * scale.y) * 0.5f,
                     std::fabs(_size.z * scale.z) * 0.5f};
  return {pose.TransformPoint(Center()), pose.rotation, half};
}

} // namespace Corvel
