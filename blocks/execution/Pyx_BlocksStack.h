#pragma once
// The stack of a trigger block. PopulateStack flattens the trigger's script
// into one instruction array: every block appears once, and a block with
// bodies appears again after the end of each body, so a loop or a
// conditional is called back when its section has finished. Each
// instruction gets its jump locations: the start of each body, then the
// index after the block. Execute runs the instruction at the pointer once a
// frame; the blocks it hands on to run in the same call.
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class I_Pyx_Block;

class Pyx_BlocksStack : public Corvel::Behaviour, public I_Pyx_BlocksStack {
public:
  I_Pyx_TargetObject* TargetObject() override { return _targetObject.Get(); }
  void SetTargetObject(I_Pyx_TargetObject* target) override { _targetObject = target; }
  bool IsActive() const override { return _isActive; }
  // Going from inactive to active first resets the per-run state of every
  // instruction of the array (OnStackActive), in array order.
  void SetIsActive(bool active) override;
  I_Pyx_Instruction* TriggerInstruction() override { return _triggerInstruction.Get(); }
  bool MarkToAdd() const override { return markToAdd; }
  void SetMarkToAdd(bool mark) override { markToAdd = mark; }
  const Pyx_RefArray<I_Pyx_Instruction>& InstructionsArray() const override { return _instructionsArray; }
  void SetInstructionsArray(Pyx_RefArray<I_Pyx_Instruction> instructions) override;
  int OverflowGuard() const override { return _overflowGuard; }
  void SetOverflowGuard(int count) override { _overflowGuard = count; }
  int Pointer() const override { return _pointer; }
  void SetPointer(int pointer) override { _pointer = pointer; }
  void Execute() override;
  void PopulateStack() override;

  void StopStack();
  int ArrayLength() const { return _arrayLength; }

  bool markToAdd = false;

protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

private:
  void Visit(I_Pyx_Block& block);
  void RunPointerBlock(I_Pyx_Instruction& instruction);

  static constexpr int kNoCommand = -1;

  int _arrayLength = 0;
  bool _isActive = false;
  int _pointer = 0;
  Pyx_RefArray<I_Pyx_Instruction> _instructionsArray;
  Corvel::Ref<I_Pyx_TargetObject> _targetObject;
  Corvel::Ref<I_Pyx_Instruction> _triggerInstruction;
  int _overflowGuard = 0;
  // The index of the command under way, told as started and not yet as
  // finished.
  int _commandAt = kNoCommand;
};
