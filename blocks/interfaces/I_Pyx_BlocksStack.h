#pragma once
// The runnable form of a trigger's script: the flattened instruction array,
// the pointer that carries execution over to the next frame, and the count
// of blocks chained within the current frame.
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/Pyx_RefArray.h"

class I_Pyx_TargetObject;

class I_Pyx_BlocksStack {
public:
  virtual ~I_Pyx_BlocksStack() = default;

  virtual I_Pyx_TargetObject* TargetObject() = 0;
  virtual void SetTargetObject(I_Pyx_TargetObject* target) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool active) = 0;
  virtual I_Pyx_Instruction* TriggerInstruction() = 0;
  virtual bool MarkToAdd() const = 0;
  virtual void SetMarkToAdd(bool mark) = 0;
  virtual const Pyx_RefArray<I_Pyx_Instruction>& InstructionsArray() const = 0;
  virtual void SetInstructionsArray(Pyx_RefArray<I_Pyx_Instruction> instructions) = 0;
  virtual int OverflowGuard() const = 0;
  virtual void SetOverflowGuard(int count) = 0;
  virtual int Pointer() const = 0;
  virtual void SetPointer(int pointer) = 0;
  virtual void Execute() = 0;
  virtual void PopulateStack() = 0;
};
