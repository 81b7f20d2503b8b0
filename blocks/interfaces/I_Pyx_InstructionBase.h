#pragma once
// The stepping side of an instruction: where it sits in its stack, how it
// hands control on, and the inputs it reads.
#include <vector>

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/Pyx_RefArray.h"

class I_Pyx_Block;
class I_Pyx_BlocksStack;
class I_Pyx_Instruction;
class I_Pyx_TargetObject;

class I_Pyx_InstructionBase {
public:
  virtual ~I_Pyx_InstructionBase() = default;

  virtual I_Pyx_Instruction* Instruction() = 0;
  virtual const std::vector<int>& LocationsArray() const = 0;
  virtual void SetLocationsArray(std::vector<int> locations) = 0;
  virtual I_Pyx_Block* Block() = 0;
  virtual I_Pyx_BlocksStack* BlocksStack() = 0;
  virtual void SetBlocksStack(I_Pyx_BlocksStack* stack) = 0;
  virtual I_Pyx_TargetObject* TargetObject() = 0;
  virtual void SetTargetObject(I_Pyx_TargetObject* target) = 0;
  virtual const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& GetSectionInputs(int sectionIndex) = 0;
  virtual const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& Section0Inputs() = 0;
  virtual void ExecuteSection(int sectionIndex) = 0;
  virtual void ExecuteNextInstruction() = 0;
  virtual void OnStackActive() = 0;
  virtual void PrepareToPlay() = 0;
};
