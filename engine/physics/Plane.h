#pragma once
// An infinite plane: a unit normal and the signed distance of the origin from
// it along that normal. The stage picks a tile by casting the camera's ray
// onto the ground, the plane through the origin with normal +y.
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Corvel {

struct Plane {
  Plane() = default;
  // The plane with that normal through the point; the normal is normalised.
  Plane(Vector3 inNormal, Vector3 inPoint);
  // The points p with Dot(normal, p) + distance = 0.
  Plane(Vector3 inNormal, float inDistance);

  // Positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }

  // True when the ray meets the plane in front of its origin; `enter` is then
  // the distance along the ray. A ray parallel to the plane misses with
  // `enter` 0; one pointing away misses with the negative distance behind it.
  bool Raycast(const Ray& ray, float& enter) const;

  Vector3 normal = Vector3::Up();
  float distance = 0.0f;
};

} // namespace Corvel
