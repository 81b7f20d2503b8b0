#pragma once
// A place where something can be dropped: a section body, the area below a
// block, an input slot, or the canvas itself.
#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}
class I_Pyx_Block;

class I_Pyx_Spot {
public:
  virtual ~I_Pyx_Spot() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 DropPosition() const = 0;
  // The block the spot belongs to, or null.
  virtual I_Pyx_Block* Block() = 0;
};
