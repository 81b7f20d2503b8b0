#pragma once
// A ball of `radius` around the collider's centre. The object's largest
// scale factor scales the radius, so the ball stays round.
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"

namespace Corvel {

class SphereCollider : public Collider {
public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  ShapeQueries::Sphere WorldShape() const;

  bool OverlapsSphere(Vector3 centre, float radius) const override;
  std::optional<float> RaycastDistance(const Ray& ray) const override;

private:
  float _radius = 0.5f;
};

} // namespace Corvel
