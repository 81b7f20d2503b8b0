#include "game/scene/ZvRunFailure.h"

#include <array>
#include <string_view>

#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockSectionHeader_InputField.h"
#include "blocks/model/Pyx_InputValues.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"

namespace Halvorn::Zarvo {

namespace {

// The game's blocks whose every input is a count, a time or a bound: a
// letter there moves, waits or repeats nothing.
constexpr std::array<std::string_view, 4> kNumberBlocks{"MoveForward", "Repeat", "Wait", "Random"};

bool Gone(const Corvel::SceneObject& object) { return object.IsTornDown() || object.IsDestroyRequested(); }

bool TakesNumbers(Pyx_BlockSectionHeader_InputField& input) {
  const Corvel::InputField* field = input.Field();
  if (field && (field->ContentType() == Corvel::InputContentType::IntegerNumber ||
                field->ContentType() == Corvel::InputContentType::DecimalNumber)) {
    return true;
  }
  const Pyx_Block* block = input.GetComponentInParent<Pyx_Block>();
  if (!block) return false;
  const std::string& kind = block->Owner()->Name();
  for (std::string_view number : kNumberBlocks) {
    if (kind == number) return true;
  }
  return false;
}

} // namespace

eFailReason ZvRunFailure::OfFinishedProgram(const Pyx_ProgrammingEnv& env, eStoppedBy stoppedBy) {
  if (stoppedBy == eStoppedBy::Pupil) return eFailReason::StoppedByPupil;
  if (!AnyBlockUnderStart(env)) return eFailReason::NoBlocks;
  if (AnyNumberInputNotANumber(env)) return eFailReason::NotANumber;
  return eFailReason::StoppedShort;
}

// Only blocks joined under a start block run; one lying loose beside it
// does nothing.
bool ZvRunFailure::AnyBlockUnderStart(const Pyx_ProgrammingEnv& env) {
  for (const auto& child : env.Owner()->Children()) {
    if (Gone(*child) || !child->GetComponent<I_Pyx_BlocksStack>()) continue;
    for (Pyx_Block* block : child->GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::Yes)) {
      if (block->Owner() != child.get() && !Gone(*block->Owner())) return true;
    }
  }
  return false;
}

bool ZvRunFailure::AnyNumberInputNotANumber(const Pyx_ProgrammingEnv& env) {
  for (auto* input : env.Owner()->GetComponentsInChildren<Pyx_BlockSectionHeader_InputField>(
           Corvel::IncludeInactive::Yes)) {
    // An input an operation took the place of is switched off and not read.
    Corvel::SceneObject* object = input->Owner();
    if (!object->ActiveSelf() || Gone(*object) || !TakesNumbers(*input)) continue;
    const Corvel::InputField* field = input->Field();
    if (field && Pyx_InputValues::FromText(field->GetText()).isText) return true;
  }
  return false;
}

} // namespace Halvorn::Zarvo
