#pragma once
// The vertical stack of a block's sections: its colour, its size, and the
// sections found on its direct children.
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/Pyx_RefArray.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class I_Pyx_BlockLayout {
public:
  virtual ~I_Pyx_BlockLayout() = default;

  virtual Corvel::Color Color() const = 0;
  virtual void SetColor(Corvel::Color color) = 0;
  virtual Corvel::Vector2 Size() const = 0;
  virtual const Pyx_RefArray<I_Pyx_BlockSection>& SectionsArray() const = 0;
  virtual void UpdateLayout() = 0;
  // Lays the block out again on the next frame, after a change that moved no
  // rectangle and no object (a header that read its items again).
  virtual void MarkForLayout() = 0;
};
