#pragma once
// The drag handler of statement blocks: it snaps into a body (as the first
// block) or below a block that sits in a body, showing the ghost block
// (through the drop preview) where it would land, and lands exactly where
// the ghost showed.
#include "blocks/editor/Pyx_DragBase.h"

class Pyx_DragBlock : public Pyx_DragBase {
public:
  void OnDrag() override;
  void OnPointerUp() override;
};
