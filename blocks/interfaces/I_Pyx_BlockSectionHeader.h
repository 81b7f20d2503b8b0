#pragma once
// The header row of a section: labels, inputs and nested operation blocks,
// left to right. Inputs are addressed by their index in InputsArray.
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Shadow;
class Transform;
} // namespace Corvel

class I_Pyx_BlockSectionHeader {
public:
  virtual ~I_Pyx_BlockSectionHeader() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual const Pyx_RefArray<I_Pyx_BlockSectionHeaderItem>& ItemsArray() const = 0;
  virtual const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& InputsArray() const = 0;
  virtual Corvel::Vector2 Size() const = 0;
  // The highlight of a running stack; made on first use.
  virtual Corvel::Shadow* Shadow() = 0;
  virtual void UpdateLayout() = 0;
  virtual void UpdateItemsArray() = 0;
  virtual void UpdateInputsArray() = 0;
};
