#pragma once
// Anything that stands in a header row: a label, an input, a nested operation.
#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}

class I_Pyx_BlockSectionHeaderItem {
public:
  virtual ~I_Pyx_BlockSectionHeaderItem() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 Size() const = 0;
};
