#pragma once
// Base of every block's behaviour, and the stepping rules of the block
// language. A statement overrides Function and ends each call in exactly one
// of: ExecuteNextInstruction (go on after this block), ExecuteSection(i) (go
// to the first block of body i), or a plain return, which is allowed only
// for a block the stack's pointer rests on (a loop, or a multi-frame block
// with ExecuteInUpdate true): it is then called again next frame. An
// operation overrides Operation and returns its value as text.
//
// Ordinary blocks hand on by direct calls within the frame; loops and
// multi-frame blocks are always entered through the pointer on the next
// frame, which keeps an endless loop from freezing the game.
#include <string>
#include <vector>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/I_Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "blocks/model/Pyx_InputValues.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_InstructionBase : public Corvel::Behaviour, public I_Pyx_Instruction, public I_Pyx_InstructionBase {
public:
  // The most blocks one stack chains within a frame after its pointer
  // block. It bounds the depth of the direct calls, and spreads a long run
  // of ordinary blocks over frames instead of stalling one.
  static constexpr int kOverflowLimit = 100;

  // ----- I_Pyx_InstructionBase
  I_Pyx_Instruction* Instruction() override { return this; }
  const std::vector<int>& LocationsArray() const override { return _locationsArray; }
  void SetLocationsArray(std::vector<int> locations) override { _locationsArray = std::move(locations); }
  I_Pyx_Block* Block() override { return _block.Get(); }
  I_Pyx_BlocksStack* BlocksStack() override { return _blocksStack.Get(); }
  void SetBlocksStack(I_Pyx_BlocksStack* stack) override { _blocksStack = stack; }
  I_Pyx_TargetObject* TargetObject() override { return _targetObject.Get(); }
  void SetTargetObject(I_Pyx_TargetObject* target) override { _targetObject = target; }
  const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& GetSectionInputs(int sectionIndex) override;
  const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& Section0Inputs() override;
  void ExecuteSection(int sectionIndex) override;
  void ExecuteNextInstruction() override;
  void PrepareToPlay() override;

  // ----- hooks for the blocks; empty here
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnButtonPlay() {}
  virtual void OnButtonStop() {}
  virtual void OnPrepareToPlay() {}
  void OnStackActive() override {}

  // ----- I_Pyx_Instruction
  I_Pyx_InstructionBase* InstructionBase() override { return this; }
  bool ExecuteInUpdate() const override { return false; }
  std::string Operation() override { return {}; }
  void Function() override {}

  // After every drop: the nearest stack on this object or above it; the
  // running highlight goes off outside any stack and on in an active one.
  void GetBlockStack();

  int LastLocation() const { return _lastLocation; }

protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // Input `index` of the first section, or of section `sectionIndex`; null
  // when the block has no such input.
  I_Pyx_BlockSectionHeaderInput* Input0(int index = 0);
  I_Pyx_BlockSectionHeaderInput* SectionInput(int sectionIndex, int index);
  // An input's values; a missing input reads as the empty text.
  static Pyx_InputValues ValuesOf(I_Pyx_BlockSectionHeaderInput* input);
  static std::string StringOf(I_Pyx_BlockSectionHeaderInput* input);
  static float FloatOf(I_Pyx_BlockSectionHeaderInput* input);
  // An input's number brought within [-largest, largest] for a block that
  // moves something by it: a number too big for a float (1e39, 400 nines,
  // "Infinity") or a huge one would send the target beyond any board and
  // its position to infinity. Not a number counts as 0. A number brought
  // back is logged with what was written, the same in the game and the
  // checker.
  float FloatWithin(I_Pyx_BlockSectionHeaderInput* input, float largest);

private:
  void PassControlTo(int target);
  I_Pyx_BlockSectionHeader* SectionHeader(int sectionIndex);

  Corvel::Ref<I_Pyx_BlockLayout> _blockLayout;
  Pyx_RefArray<I_Pyx_BlockSection> _sectionsList;
  Corvel::Ref<I_Pyx_BlockSectionHeader> _section0header;
  int _lastLocation = 0;
  Corvel::Ref<I_Pyx_Block> _block;
  Corvel::Ref<I_Pyx_BlocksStack> _blocksStack;
  Corvel::Ref<I_Pyx_TargetObject> _targetObject;
  std::vector<int> _locationsArray;
  int _overflowLimit = kOverflowLimit;
};
