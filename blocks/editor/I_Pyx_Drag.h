#pragma once
// The drag handler of a block kind: the editor calls it on pointer events
// and it decides where the block may go.
#include <vector>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}

class I_Pyx_Drag {
public:
  virtual ~I_Pyx_Drag() = default;

  virtual void OnPointerDown() = 0;
  virtual void OnRightPointerDownOrHold() = 0;
  virtual void OnDrag() = 0;
  virtual void OnPointerUp() = 0;
  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 RayPoint() const = 0;
  virtual I_Pyx_Block* Block() = 0;
  virtual const Pyx_RefArray<I_Pyx_Block>& ChildBlocks() const = 0;
};
