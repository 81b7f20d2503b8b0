#pragma once
// A ball of `radius` around the collider's centre. The object's largest
// scale factor scales the radius, so the ball stays round.
#include "engine/physics/Collider.h"

namespace Corvel {

class SphereCollider : public ShapeCollider<ShapeQueries::Sphere> {
public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }

  ShapeQueries::Sphere WorldShape() const override;

private:
  float _radius = 0.5f;
};

} // namespace Corvel
