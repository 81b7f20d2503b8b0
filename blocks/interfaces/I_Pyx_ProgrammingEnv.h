#pragma once
// The area of the coding canvas whose direct children are the top-level blocks.
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/Pyx_RefArray.h"

namespace Corvel {
class Transform;
}
class I_Pyx_TargetObject;

class I_Pyx_ProgrammingEnv {
public:
  virtual ~I_Pyx_ProgrammingEnv() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual const Pyx_RefArray<I_Pyx_Block>& BlocksList() const = 0;
  virtual I_Pyx_TargetObject* TargetObject() = 0;
  virtual void UpdateBlocksList() = 0;
  virtual void ClearBlocks() = 0;
};
