#pragma once
// An operation block in the place of an input. It has no spot and keeps no
// value: every read runs the operation again, once per read. InputValues
// parses the number from the same text, so a random operation gives a text
// and a number that agree, and nesting costs one run per nested block.
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
}

class Pyx_BlockSectionHeader_Operation : public Corvel::Behaviour,
                                         public I_Pyx_BlockSectionHeaderItem,
                                         public I_Pyx_BlockSectionHeaderInput {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  I_Pyx_Spot* Spot() override { return nullptr; }
  float FloatValue() override;
  std::string StringValue() override;
  Pyx_InputValues InputValues() override;
  void UpdateValues() override { InputValues(); }

protected:
  void Awake() override;

private:
  I_Pyx_Instruction* OperationInstruction();

  Corvel::Ref<I_Pyx_Block> _block;
  Corvel::Ref<I_Pyx_Instruction> _instruction;
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  bool _isText = true;
};
