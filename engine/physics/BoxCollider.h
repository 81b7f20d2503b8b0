#pragma once
// A box of `size` around the collider's centre, turned and scaled with its
// object: tiles, walls and the items standing on them.
#include "engine/physics/Collider.h"

namespace Corvel {

class BoxCollider : public ShapeCollider<ShapeQueries::Box> {
public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) { _size = size; }

  ShapeQueries::Box WorldShape() const override;

private:
  Vector3 _size = Vector3::One();
};

} // namespace Corvel
