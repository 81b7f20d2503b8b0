#pragma once
// Repeat until: tests input 0 before every pass, the first included, and
// leaves once it is true ("1" or "true").
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"

class Pyx_Ins_RepeatUntil : public Pyx_InstructionBase {
public:
  void Function() override;

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _value;
};
