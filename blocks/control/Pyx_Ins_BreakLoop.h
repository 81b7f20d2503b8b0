#pragma once
// Break: control goes on after the nearest enclosing loop, whose counter is
// left as it is. Outside any loop it is an ordinary block.
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"

class Pyx_Ins_BreakLoop : public Pyx_InstructionBase {
public:
  void Function() override;
  void OnButtonStop() override { FindParentLoop(); }
  void OnStackActive() override { FindParentLoop(); }

private:
  void FindParentLoop();
  void ForgetConditionalsUpToTheLoop();

  Corvel::Ref<I_Pyx_Instruction> _parentLoopInstruction;
};
