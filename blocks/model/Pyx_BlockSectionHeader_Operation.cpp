#include "blocks/model/Pyx_BlockSectionHeader_Operation.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/text/NumberText.h"
#include "engine/ui/RectTransform.h"

void Pyx_BlockSectionHeader_Operation::Awake() {
  _block = GetComponent<I_Pyx_Block>();
  _instruction = GetComponent<I_Pyx_Instruction>();
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
}

Corvel::Vector2 Pyx_BlockSectionHeader_Operation::Size() const { return Pyx_ItemSize::Of(GetTransform()); }

// Read before the block was created (a header collecting its inputs), the
// instruction is found on demand.
I_Pyx_Instruction* Pyx_BlockSectionHeader_Operation::OperationInstruction() {
  if (!_instruction) _instruction = GetComponent<I_Pyx_Instruction>();
  return _instruction.Get();
}

std::string Pyx_BlockSectionHeader_Operation::StringValue() {
  I_Pyx_Instruction* instruction = OperationInstruction();
  // Without an instruction the value is the empty text.
  return instruction ? instruction->Operation() : std::string();
}

float Pyx_BlockSectionHeader_Operation::FloatValue() {
  Corvel::ParsedNumber parsed = Corvel::ParseNumber(StringValue());
  _isText = parsed.isText;
  return parsed.value;
}

// One run of the operation gives both parts: reading it twice would double
// the work at every level of nesting, and 96 nested sums would never end.
Pyx_InputValues Pyx_BlockSectionHeader_Operation::InputValues() {
  Pyx_InputValues values = Pyx_InputValues::FromText(StringValue());
  _isText = values.isText;
  return values;
}
