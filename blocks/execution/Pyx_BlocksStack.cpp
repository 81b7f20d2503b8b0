#include "blocks/execution/Pyx_BlocksStack.h"

#include "blocks/execution/Pyx_CommandEvents.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/I_Pyx_InstructionBase.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"

void Pyx_BlocksStack::Awake() {
  markToAdd = false;
  _triggerInstruction = GetComponent<I_Pyx_Instruction>();
  SetIsActive(false);
}

void Pyx_BlocksStack::Start() {
  PopulateStack();
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlocksStack::PopulateStack});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, {this, &Pyx_BlocksStack::StopStack});
}

void Pyx_BlocksStack::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlocksStack::PopulateStack});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnStop, {this, &Pyx_BlocksStack::StopStack});
  if (Pyx_ExecutionManager* manager = Pyx_ExecutionManager::instance.Get()) manager->RemoveFromBlocksStackList(this);
}

void Pyx_BlocksStack::SetIsActive(bool active) {
  if (!_isActive && active) {
    _commandAt = kNoCommand;
    // A snapshot: a block's reset may not change the array under the walk.
    Pyx_RefArray<I_Pyx_Instruction> instructions = _instructionsArray;
    for (const auto& instruction : instructions) {
      if (instruction && instruction->InstructionBase()) instruction->InstructionBase()->OnStackActive();
    }
  }
  _isActive = active;
}

void Pyx_BlocksStack::SetInstructionsArray(Pyx_RefArray<I_Pyx_Instruction> instructions) {
  _instructionsArray = std::move(instructions);
}

void Pyx_BlocksStack::StopStack() {
  _pointer = 0;
  _commandAt = kNoCommand;
  SetIsActive(false);
}

// A block removed since the last flattening reads as empty; it is passed
// over, as if it had finished at once.
void Pyx_BlocksStack::Execute() {
  if (_isActive && _pointer < _arrayLength) {
    I_Pyx_Instruction* instruction = _pointer < static_cast<int>(_instructionsArray.size())
                                         ? _instructionsArray[static_cast<std::size_t>(_pointer)].Get()
                                         : nullptr;
    if (instruction)
      RunPointerBlock(*instruction);
    else
      ++_pointer;
    _overflowGuard = 0;
  } else {
    _pointer = 0;
    _commandAt = kNoCommand;
    SetIsActive(false);
  }
}

// A command is only ever called through the pointer, so its first call and
// the call after which the pointer has moved on are its start and its end.
void Pyx_BlocksStack::RunPointerBlock(I_Pyx_Instruction& instruction) {
  if (!instruction.ExecuteInUpdate()) {
    instruction.Function();
    return;
  }
  const int at = _pointer;
  if (_commandAt != at) {
    _commandAt = at;
    Pyx_CommandEvents::Started.Invoke(instruction, *this);
  }
  instruction.Function();
  if (_pointer != at || !_isActive) {
    _commandAt = kNoCommand;
    Pyx_CommandEvents::Finished.Invoke(instruction, *this);
  }
}

void Pyx_BlocksStack::PopulateStack() {
  _instructionsArray.clear();
  // With no trigger or no block the array stays empty, and the next Execute leaves the stack
  // inactive.
  if (I_Pyx_Instruction* trigger = _triggerInstruction.Get()) {
    I_Pyx_InstructionBase* base = trigger->InstructionBase();
    if (I_Pyx_Block* block = base ? base->Block() : nullptr) Visit(*block);
  }
  _arrayLength = static_cast<int>(_instructionsArray.size());
}

void Pyx_BlocksStack::Visit(I_Pyx_Block& block) {
  // Only a block with an instruction can stand in a program; anything else
  // in a body (a ghost block) is left out with its contents.
  I_Pyx_Instruction* instruction = block.Instruction();
  I_Pyx_InstructionBase* base = instruction ? instruction->InstructionBase() : nullptr;
  if (!base) return;
  base->SetTargetObject(_targetObject.Get());
  base->SetBlocksStack(this);

  const bool isTrigger = block.Type() == BlockTypeEnum::trigger;
  I_Pyx_BlockLayout* layout = block.Layout();
  int bodies = 0;
  if (layout) {
    for (const auto& section : layout->SectionsArray()) {
      if (section && section->Body()) ++bodies;
    }
  }
  // One slot for each body and one for the index after the block. A block at index 1 with two
  // bodies of one plain block each stands at 1, 3 and 5, its children at 2 and 4, and its
  // locations are {2, 4, 6}.
  std::vector<int> locations(static_cast<std::size_t>(bodies) + 1, 0);
  _instructionsArray.emplace_back(instruction);
  std::size_t k = 0;
  if (layout) {
    for (const auto& sectionRef : layout->SectionsArray()) {
      I_Pyx_BlockSection* section = sectionRef.Get();
      I_Pyx_BlockSectionBody* body = section ? section->Body() : nullptr;
      if (!body) continue;
      if (isTrigger) {
        // The trigger that starts the walk stands at index 0, so its body begins at 1. It is not
        // repeated after the body, so the run ends by passing the end of the array.
        locations[0] = 1;
      } else {
        locations[k++] = static_cast<int>(_instructionsArray.size());
      }
      body->UpdateChildBlocksList();
      // Nested visits rebuild the arrays of other bodies only, never this one.
      for (const auto& child : body->ChildBlocksArray()) {
        if (child) Visit(*child);
      }
      if (!isTrigger) _instructionsArray.emplace_back(instruction);
    }
  }
  // By now k equals the number of bodies, so this fills the last slot; a block without bodies gets
  // just the index that follows it.
  if (!isTrigger) locations[k] = static_cast<int>(_instructionsArray.size());
  base->SetLocationsArray(std::move(locations));
  // Comes last, when the target, the stack and the locations are all in place.
  base->PrepareToPlay();
}
