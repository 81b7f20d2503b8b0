#pragma once
// The body of a section: its direct children are the nested blocks, in
// execution order.
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Shadow;
class Transform;
} // namespace Corvel
class I_Pyx_BlockSection;
class I_Pyx_Spot;

class I_Pyx_BlockSectionBody {
public:
  virtual ~I_Pyx_BlockSectionBody() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 Size() const = 0;
  virtual const Pyx_RefArray<I_Pyx_Block>& ChildBlocksArray() const = 0;
  virtual int ChildBlocksCount() const = 0;
  virtual I_Pyx_BlockSection* BlockSection() = 0;
  virtual I_Pyx_Spot* Spot() = 0;
  virtual Corvel::Shadow* Shadow() = 0;
  virtual void UpdateChildBlocksList() = 0;
  virtual void UpdateLayout() = 0;
};
