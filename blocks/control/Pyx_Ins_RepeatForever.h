#pragma once
// Repeat forever: its body again and again, one pass per frame at least.
#include "blocks/execution/Pyx_InstructionBase.h"

class Pyx_Ins_RepeatForever : public Pyx_InstructionBase {
public:
  void Function() override { ExecuteSection(0); }
};
