/*
 * Builds the capsule from the object's world pose on each call, as two segment ends plus a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Corvel {

ShapeQueries::Capsule CapsuleCollider::WorldShape() const {
  const Transform::WorldPose pose = GetTransform()->GetWorldPose();
  const Vector3 scale = pose.scale;
  const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  // Clamped because it indexes s, and the enum's integer type can hold values outside 0 to 2.
  const int axis = std::clamp(static_cast<int>(_direction), 0, 2);
  const float radius = std::fabs(_radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The round ends count towards the height, so the radius comes off: height 2 and radius 0.5 at
  // scale 1 leave 0.5 each way.
  const float halfSegment = std::max(0.0f, std::fabs(_height) * s[axis] * 0.5f - radius);
  const Vector3 localAxis = axis == 0 ? Vector3::Right() : axis == 1 ? Vector3::Up() : Vector3::Forward();
  const Vector3 worldAxis = pose.rotation * localAxis;
  const Vector3 centre = pose.TransformPoint(Center());
  return {centre - worldAxis * halfSegment, centre + worldAxis * halfSegment, radius};
}

} // namespace Corvel
