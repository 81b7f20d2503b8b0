#include "engine/physics/Plane.h"

#include <cmath>

namespace Corvel {

namespace {
// Below this the ray runs along the plane and never meets it.
constexpr float kParallel = 1e-6f;
} // namespace

Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction, normal);
  if (std::fabs(along) < kParallel) {
    enter = 0.0f;
    return false;
  }
  enter = -GetDistanceToPoint(ray.origin) / along;
  return enter > 0.0f;
}

} // namespace Corvel
