#pragma once
// The container of dragged blocks: it follows the pointer every frame (and
// on demand), keeping its own depth.
#include "engine/core/Behaviour.h"

class Pyx_Pointer : public Corvel::Behaviour {
public:
  void MoveToPointer();

protected:
  void Update() override { MoveToPointer(); }
};
