#pragma once
// The base of the shapes physics queries find: a sphere, a capsule or a box
// placed on its object by a centre in the object's own space, and turned and
// scaled with it. A collider counts while its object is active in the
// hierarchy and it is enabled. A trigger collider is found by queries that
// ask for triggers (the default) and skipped by those that do not.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/render/Ray.h"

namespace Corvel {

class Collider : public Behaviour {
public:
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) { _center = center; }
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

  // The centre in world space.
  Vector3 WorldCenter() const;

  // Joining and leaving the colliders that queries see. Final, so that no
  // collider can be enabled without being found.
  void OnEnable() final;
  void OnDisable() final;

  // World-space tests against this shape as it stands now.
  virtual bool OverlapsSphere(Vector3 centre, float radius) const = 0;
  // The distance along the ray to where it first enters the shape, when that
  // lies ahead. A ray that starts inside the shape does not find it.
  virtual std::optional<float> RaycastDistance(const Ray& ray) const = 0;

protected:
  // The largest of the scale factors, by size.
  static float LargestOf(Vector3 scale);

private:
  Vector3 _center = Vector3::Zero();
  bool _isTrigger = false;
};

// A collider of one kind of shape: the queries are the shape's geometry
// (ShapeQueries.h) applied to the shape as it stands in the world.
template <class Shape>
class ShapeCollider : public Collider {
public:
  virtual Shape WorldShape() const = 0;

  bool OverlapsSphere(Vector3 centre, float radius) const final {
    return ShapeQueries::SphereTouches(ShapeQueries::Sphere{centre, radius}, WorldShape());
  }
  std::optional<float> RaycastDistance(const Ray& ray) const final {
    return ShapeQueries::RayEnters(ray, WorldShape());
  }
};

} // namespace Corvel
