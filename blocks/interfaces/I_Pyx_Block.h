#pragma once
// A visual block: one UI scene object whose components say what it is. Its
// sections are its first children, the outer-area spot its last.
#include "blocks/model/BlockTypeEnum.h"

namespace Corvel {
class SceneObject;
class Transform;
} // namespace Corvel
class I_Pyx_BlockLayout;
class I_Pyx_BlockSection;
class I_Pyx_Drag;
class I_Pyx_Instruction;

class I_Pyx_Block {
public:
  virtual ~I_Pyx_Block() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual BlockTypeEnum Type() const = 0;
  virtual I_Pyx_BlockLayout* Layout() = 0;
  virtual I_Pyx_Instruction* Instruction() = 0;
  virtual I_Pyx_BlockSection* ParentSection() = 0;
  virtual I_Pyx_Drag* Drag() = 0;
  virtual void SetShadowActive(bool value) = 0;
};
