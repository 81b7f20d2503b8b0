#pragma once
// A capsule standing along one of its object's axes (`direction`: 0 for x,
// 1 for y, 2 for z): `height` from end to end, ends rounded by `radius`. A
// height below twice the radius leaves a ball. The scale along the axis
// scales the height; the larger of the other two scales the radius. The
// dinosaur carries one: its radius is how far it reaches for meat and eggs.
#include <cstdint>

#include "engine/physics/Collider.h"

namespace Corvel {

enum class CapsuleDirection : std::int32_t { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public ShapeCollider<ShapeQueries::Capsule> {
public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  CapsuleDirection Direction() const { return _direction; }
  void SetDirection(CapsuleDirection direction) { _direction = direction; }

  ShapeQueries::Capsule WorldShape() const override;

private:
  float _radius = 0.5f;
  float _height = 2.0f;
  CapsuleDirection _direction = CapsuleDirection::Y;
};

} // namespace Corvel
