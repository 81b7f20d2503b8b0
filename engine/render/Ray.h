#pragma once
// A half line from an origin along a unit direction: what a camera casts
// through a screen point for picking tiles and units.
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace Corvel {

struct Ray {
  Ray() = default;
  // The direction is normalised; a zero direction stays zero.
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin = Vector3::Zero();
  Vector3 direction = Vector3::Forward();
};

std::ostream& operator<<(std::ostream& os, const Ray& ray);

} // namespace Corvel
