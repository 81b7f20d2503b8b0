#pragma once
// The geometry under the colliders, in world space and free of scene objects:
// whether a sphere touches a shape, and where a ray first enters one. Rays
// are those of engine/render/Ray.h (unit direction). A ray whose origin lies
// inside a shape does not enter it and so finds nothing; touching counts as
// overlapping.
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace Corvel::ShapeQueries {

struct Sphere {
  Vector3 centre;
  float radius = 0.0f;
};

// The segment between the centres of the two end spheres, and their radius.
struct Capsule {
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;
};

// A box turned by `rotation` about its centre; halfExtents along its own axes.
struct Box {
  Vector3 centre;
  Quaternion rotation = Quaternion::Identity();
  Vector3 halfExtents;
};

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);

// Whether the query sphere touches the shape.
bool SphereTouches(const Sphere& query, const Sphere& sphere);
bool SphereTouches(const Sphere& query, const Capsule& capsule);
bool SphereTouches(const Sphere& query, const Box& box);

// Distance along the ray to the first point of the shape, when it lies ahead.
std::optional<float> RayEnters(const Ray& ray, const Sphere& sphere);
std::optional<float> RayEnters(const Ray& ray, const Capsule& capsule);
std::optional<float> RayEnters(const Ray& ray, const Box& box);

} // namespace Corvel::ShapeQueries
