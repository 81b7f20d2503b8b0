#pragma once
// One header row of a block, with the optional body below it.
#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}
class I_Pyx_Block;
class I_Pyx_BlockLayout;
class I_Pyx_BlockSectionBody;
class I_Pyx_BlockSectionHeader;

class I_Pyx_BlockSection {
public:
  virtual ~I_Pyx_BlockSection() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 Size() const = 0;
  virtual I_Pyx_BlockSectionHeader* Header() = 0;
  virtual I_Pyx_BlockSectionBody* Body() = 0;
  virtual I_Pyx_Block* Block() = 0;
  virtual I_Pyx_BlockLayout* BlockLayout() = 0;
  // Its sibling index among the block's children.
  virtual int Index() const = 0;
  // Declared for symmetry with the other parts and never implemented;
  // calling it fails.
  virtual void Initialize() = 0;
  virtual void UpdateLayout() = 0;
};
