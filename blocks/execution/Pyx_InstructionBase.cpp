/*
 * Gives every block its way of reading inputs and of handing control on. Awake finds the block's
 * components, Start sizes the table of jump locations and subscribes to the play, stop and drop
 * events, and PrepareToPlay takes the exit location from that table. During a run, ExecuteSection
 * and ExecuteNextInstruction both turn into an index in the stack's instruction array, and
 * PassControlTo either calls that instruction at once or leaves it to the stack's pointer.
 */
#include "blocks/execution/Pyx_InstructionBase.h"

#include <cmath>
#include <string>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/text/NumberText.h"

namespace {

// The getters return references, so a missing header needs an empty array that outlives the call.
const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput> kNoInputs;

// Names the type of the block that was due to run next, not of the one handing on.
std::string OverflowWarning(const Corvel::Component& next) {
  return "(!) Overflow Guard Alert: Consider using \"ExecuteInUpdate => true\" in the " +
         Corvel::TypeRegistry::Instance().TypeNameOf(next) +
         "\n(Refer to the documentation for information about the ExecuteInUpdate)";
}

} // namespace

void Pyx_InstructionBase::Awake() {
  _block = GetComponent<I_Pyx_Block>();
  _blockLayout = GetComponent<I_Pyx_BlockLayout>();
  // Only a trigger looks for the stack on its own object; other blocks get theirs from
  // SetBlocksStack or GetBlockStack.
  if (_block && _block->Type() == BlockTypeEnum::trigger) _blocksStack = GetComponent<I_Pyx_BlocksStack>();
  Corvel::SceneObject* self = Owner();
  // The first section is the first child and its header is that section's first child; the counts
  // are checked because a block may lack either.
  if (self->ChildCount() > 0 && self->GetChild(0)->ChildCount() > 0) {
    _section0header = self->GetChild(0)->GetChild(0)->GetComponent<I_Pyx_BlockSectionHeader>();
  }
  // The inputs are read before OnAwake, so a block's hook can already use Input0.
  if (_section0header) _section0header->UpdateInputsArray();
  OnAwake();
}

void Pyx_InstructionBase::Start() {
  // The table needs one entry for each body and one for the exit: a block with two bodies gets
  // three. A section without a body adds none.
  int bodies = 0;
  if (_blockLayout) {
    _sectionsList = _blockLayout->SectionsArray();
    for (const auto& section : _sectionsList) {
      if (section && section->Body()) ++bodies;
    }
  }
  // A stack that flattened this block before its first frame (a trigger
  // built with its script already inside) has filled the locations in;
  // blanking them would send every jump back to the start of the stack.
  if (_locationsArray.size() != static_cast<std::size_t>(bodies) + 1) {
    _locationsArray.assign(static_cast<std::size_t>(bodies) + 1, 0);
  }
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPlay, {this, &Pyx_InstructionBase::OnButtonPlay});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, {this, &Pyx_InstructionBase::OnButtonStop});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_InstructionBase::GetBlockStack});
  OnStart();
}

// Mirrors the three subscriptions of Start; a listener added there needs its removal here.
void Pyx_InstructionBase::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPlay, {this, &Pyx_InstructionBase::OnButtonPlay});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnStop, {this, &Pyx_InstructionBase::OnButtonStop});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_InstructionBase::GetBlockStack});
}

void Pyx_InstructionBase::GetBlockStack() {
  _blocksStack = Owner()->GetComponentInParent<I_Pyx_BlocksStack>();
  if (!_block) return;
  if (!_blocksStack)
    _block->SetShadowActive(false);
  else if (_blocksStack->IsActive())
    _block->SetShadowActive(true);
}

void Pyx_InstructionBase::PrepareToPlay() {
  // The exit is the last entry: with locations {3, 7} it is 7. This is a copy, so locations set
  // later have no effect on ExecuteNextInstruction until this runs again.
  _lastLocation = _locationsArray.empty() ? 0 : _locationsArray.back();
  OnPrepareToPlay();
}

I_Pyx_BlockSectionHeader* Pyx_InstructionBase::SectionHeader(int sectionIndex) {
  // Until Start has copied the sections, the list is empty and the layout's own array is asked
  // instead.
  const Pyx_RefArray<I_Pyx_BlockSection>& sections =
      !_sectionsList.empty() || !_blockLayout ? _sectionsList : _blockLayout->SectionsArray();
  if (sectionIndex < 0 || sectionIndex >= static_cast<int>(sections.size())) return nullptr;
  I_Pyx_BlockSection* section = sections[static_cast<std::size_t>(sectionIndex)].Get();
  return section ? section->Header() : nullptr;
}

const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& Pyx_InstructionBase::GetSectionInputs(int sectionIndex) {
  I_Pyx_BlockSectionHeader* header = SectionHeader(sectionIndex);
  return header ? header->InputsArray() : kNoInputs;
}

// Uses the header found in Awake, not the section list, so it works before Start as well.
const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& Pyx_InstructionBase::Section0Inputs() {
  return _section0header ? _section0header->InputsArray() : kNoInputs;
}

// An index outside the array gives null, which ValuesOf, StringOf and FloatOf accept.
I_Pyx_BlockSectionHeaderInput* Pyx_InstructionBase::Input0(int index) {
  const auto& inputs = Section0Inputs();
  if (index < 0 || index >= static_cast<int>(inputs.size())) return nullptr;
  return inputs[static_cast<std::size_t>(index)].Get();
}

I_Pyx_BlockSectionHeaderInput* Pyx_InstructionBase::SectionInput(int sectionIndex, int index) {
  const auto& inputs = GetSectionInputs(sectionIndex);
  if (index < 0 || index >= static_cast<int>(inputs.size())) return nullptr;
  return inputs[static_cast<std::size_t>(index)].Get();
}

Pyx_InputValues Pyx_InstructionBase::ValuesOf(I_Pyx_BlockSectionHeaderInput* input) {
  return input ? input->InputValues() : Pyx_InputValues{};
}

std::string Pyx_InstructionBase::StringOf(I_Pyx_BlockSectionHeaderInput* input) {
  return input ? input->StringValue() : std::string();
}

// The value is passed on unchecked, infinity and not-a-number included; FloatWithin is the one
// that limits it.
float Pyx_InstructionBase::FloatOf(I_Pyx_BlockSectionHeaderInput* input) { return input ? input->FloatValue() : 0.0f; }

float Pyx_InstructionBase::FloatWithin(I_Pyx_BlockSectionHeaderInput* input, float largest) {
  // One read: an operation in the input runs once, as for FloatOf.
  const Pyx_InputValues values = ValuesOf(input);
  const float value = values.floatValue;
  // This test has to come first: comparisons with not-a-number are false, so the value would fail
  // the range check below and come out as plus or minus the largest instead of 0.
  if (std::isnan(value)) {
    Corvel::Log::Warning("{0}: '{1}' is not a number it can use; it counts as 0.", Owner()->Name(), values.stringValue);
    return 0.0f;
  }
  if (std::fabs(value) <= largest) return value;
  // Keeps the sign: with a largest of 50, -80 becomes -50 and positive infinity becomes 50. The
  // largest must not be negative, or no value would pass the check above.
  const float kept = std::copysign(largest, value);
  Corvel::Log::Warning("{0}: '{1}' is beyond what it can use; it uses {2}.", Owner()->Name(), values.stringValue,
                       Corvel::NumberToText(kept));
  return kept;
}

void Pyx_InstructionBase::ExecuteSection(int sectionIndex) {
  // With locations {3, 7}, section 0 goes to 3 and section 1 to 7, the exit. Any index outside the
  // table also takes the exit.
  int target = sectionIndex >= 0 && sectionIndex < static_cast<int>(_locationsArray.size())
                   ? _locationsArray[static_cast<std::size_t>(sectionIndex)]
                   : _lastLocation;
  PassControlTo(target);
}

void Pyx_InstructionBase::ExecuteNextInstruction() { PassControlTo(_lastLocation); }

// Run the next block now when it is an ordinary one and the frame's chain
// has room; otherwise leave it to the pointer, for the next frame.
void Pyx_InstructionBase::PassControlTo(int target) {
  I_Pyx_BlocksStack* stack = _blocksStack.Get();
  // A block that belongs to no stack has nowhere to hand on to, so its run ends here.
  if (!stack) return;
  const auto& instructions = stack->InstructionsArray();
  if (target >= 0 && target < static_cast<int>(instructions.size())) {
    I_Pyx_Instruction* next = instructions[static_cast<std::size_t>(target)].Get();
    if (next) {
      I_Pyx_InstructionBase* nextBase = next->InstructionBase();
      I_Pyx_Block* nextBlock = nextBase ? nextBase->Block() : nullptr;
      // A loop waits for the pointer even when its ExecuteInUpdate is false.
      bool isLoop = nextBlock && nextBlock->Type() == BlockTypeEnum::loop;
      if (!isLoop && !next->ExecuteInUpdate() && stack->OverflowGuard() < _overflowLimit) {
        // Counted before the call, because the next block may hand on from inside its own
        // Function. At a count of 99 the call is still made and the count becomes 100; the one
        // after that is refused.
        stack->SetOverflowGuard(stack->OverflowGuard() + 1);
        next->Function();
        // The nested call may already have moved the pointer further on; setting it here as well
        // would send the stack back to this target.
        return;
      }
      if (stack->OverflowGuard() >= _overflowLimit) {
        if (auto* component = dynamic_cast<Corvel::Component*>(next)) {
          Corvel::Log::Write(Corvel::LogLevel::Warning, OverflowWarning(*component));
        }
      }
    }
  }
  // Reached for loops, multi-frame blocks and a full chain, and also when the target lies outside
  // the array or holds no instruction; the pointer takes the target unchecked.
  stack->SetPointer(target);
}
