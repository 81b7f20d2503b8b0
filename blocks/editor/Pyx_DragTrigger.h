#pragma once
// The drag handler of trigger blocks: they never snap; dropped on the
// canvas they stay there, and a trigger new from the palette registers its
// stack with the execution manager for the environment's target object.
// Dropped anywhere else the trigger is deleted, its stack leaving the
// execution manager first.
#include "blocks/editor/Pyx_DragBase.h"

class Pyx_DragTrigger : public Pyx_DragBase {
public:
  void OnDrag() override { CarryWithPointer(); }
  void OnPointerUp() override;
};
