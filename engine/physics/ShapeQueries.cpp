#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvel::ShapeQueries {

namespace {

// Directions shorter than this run parallel to an axis or a slab.
constexpr float kParallel = 1e-8f;

float SqrDistance(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude(); }

// Where the ray enters the side of the capsule's cylinder between its two end
// circles. Entries through the round ends are the end spheres' business.
std::optional<float> RayEntersCylinderSide(const Ray& ray, const Capsule& capsule) {
  const Vector3 axis = capsule.b - capsule.a;
  const float length = axis.Magnitude();
  if (length <= 0.0f) return std::nullopt;
  const Vector3 u = axis / length;
  const Vector3 w = ray.origin - capsule.a;
  const Vector3 dPerp = ray.direction - u * Vector3::Dot(ray.direction, u);
  const Vector3 wPerp = w - u * Vector3::Dot(w, u);
  const float a = dPerp.SqrMagnitude();
  const float c = wPerp.SqrMagnitude() - capsule.radius * capsule.radius;
  // Along the axis, or starting within the infinite cylinder (beyond an end,
  // since an origin inside the capsule was ruled out): only an end is entered.
  if (a < kParallel || c < 0.0f) return std::nullopt;
  const float b = Vector3::Dot(wPerp, dPerp);
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t < 0.0f) return std::nullopt;
  const float along = Vector3::Dot(w + ray.direction * t, u);
  if (along < 0.0f || along > length) return std::nullopt;
  return t;
}

} // namespace

Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float lengthSq = ab.SqrMagnitude();
  if (lengthSq <= 0.0f) return a;
  const float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
  return a + ab * t;
}

bool SphereTouches(const Sphere& query, const Sphere& sphere) {
  const float reach = query.radius + sphere.radius;
  return SqrDistance(query.centre, sphere.centre) <= reach * reach;
}

bool SphereTouches(const Sphere& query, const Capsule& capsule) {
  const Vector3 nearest = ClosestPointOnSegment(query.centre, capsule.a, capsule.b);
  return SphereTouches(query, Sphere{nearest, capsule.radius});
}

bool SphereTouches(const Sphere& query, const Box& box) {
  const Vector3 local = box.rotation.Inverse() * (query.centre - box.centre);
  const Vector3 nearest = Vector3::Min(Vector3::Max(local, -box.halfExtents), box.halfExtents);
  return SqrDistance(local, nearest) <= query.radius * query.radius;
}

std::optional<float> RayEnters(const Ray& ray, const Sphere& sphere) {
  const Vector3 m = ray.origin - sphere.centre;
  const float b = Vector3::Dot(m, ray.direction);
  const float c = m.SqrMagnitude() - sphere.radius * sphere.radius;
  if (c < 0.0f) return std::nullopt;  // starts inside
  if (b > 0.0f) return std::nullopt;  // outside and heading away
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return std::nullopt;
  return -b - std::sqrt(discriminant);
}

std::optional<float> RayEnters(const Ray& ray, const Capsule& capsule) {
  const Vector3 nearest = ClosestPointOnSegment(ray.origin, capsule.a, capsule.b);
  if (SqrDistance(ray.origin, nearest) < capsule.radius * capsule.radius) return std::nullopt;
  // Seen from outside, the first entry into the capsule is the first entry
  // into one of its three parts: the two end spheres and the side between.
  std::optional<float> best;
  for (std::optional<float> t : {RayEnters(ray, Sphere{capsule.a, capsule.radius}),
                                 RayEnters(ray, Sphere{capsule.b, capsule.radius}),
                                 RayEntersCylinderSide(ray, capsule)}) {
    if (t && (!best || *t < *best)) best = t;
  }
  return best;
}

std::optional<float> RayEnters(const Ray& ray, const Box& box) {
  const Quaternion toLocal = box.rotation.Inverse();
  const Vector3 origin = toLocal * (ray.origin - box.centre);
  const Vector3 direction = toLocal * ray.direction;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(d[axis]) < kParallel) {
      if (std::fabs(o[axis]) > h[axis]) return std::nullopt;
      continue;
    }
    const float t1 = (-h[axis] - o[axis]) / d[axis];
    const float t2 = (h[axis] - o[axis]) / d[axis];
    enter = std::max(enter, std::min(t1, t2));
    exit = std::min(exit, std::max(t1, t2));
  }
  // Behind the origin, missed, or entered before the origin (it starts inside).
  if (exit < enter || enter < 0.0f) return std::nullopt;
  return enter;
}

} // namespace Corvel::ShapeQueries
