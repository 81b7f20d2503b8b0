#include "blocks/control/Pyx_Ins_BreakLoop.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_InstructionBase.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"

void Pyx_Ins_BreakLoop::FindParentLoop() {
  _parentLoopInstruction = Pyx_BlockUtils::GetParentInstructionOfType(this, BlockTypeEnum::loop);
}

void Pyx_Ins_BreakLoop::Function() {
  I_Pyx_Instruction* loop = _parentLoopInstruction.Get();
  I_Pyx_InstructionBase* loopBase = loop ? loop->InstructionBase() : nullptr;
  if (loopBase) {
    ForgetConditionalsUpToTheLoop();
    loopBase->ExecuteNextInstruction();
  } else {
    ExecuteNextInstruction();
  }
}

// The conditionals the break leaves never get the call from the end of
// their body; without a reset they would take the next arrival, on the
// loop's next entry, for that call and skip their test.
void Pyx_Ins_BreakLoop::ForgetConditionalsUpToTheLoop() {
  I_Pyx_Instruction* loop = _parentLoopInstruction.Get();
  I_Pyx_Block* block = Block();
  while (block && block->Transform()) {
    Corvel::SceneObject* parent = block->Transform()->Owner()->Parent();
    auto* body = parent ? parent->GetComponent<I_Pyx_BlockSectionBody>() : nullptr;
    I_Pyx_BlockSection* section = body ? body->BlockSection() : nullptr;
    I_Pyx_Block* owner = section ? section->Block() : nullptr;
    if (!owner || owner->Instruction() == loop) return;
    if (I_Pyx_Instruction* instruction = owner->Instruction()) {
      if (I_Pyx_InstructionBase* base = instruction->InstructionBase()) base->OnStackActive();
    }
    block = owner;
  }
}
