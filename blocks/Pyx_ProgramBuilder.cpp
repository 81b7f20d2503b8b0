/*
 * Builds block programs in code by instantiating templates and finding the parts of a block by
 * child position. The overloads that take a path load the resource and forward to the overloads
 * that take a template. Top-level blocks go under the environment and through Placed, while nested
 * blocks and operations find their parent or slot through BodyOf, HeaderOf and InputOf. A step
 * that cannot be done returns null or false, and a null block handed to a later call makes that
 * call fail in turn instead of being dereferenced.
 */
#include "blocks/Pyx_ProgramBuilder.h"

#include <memory>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/model/Pyx_TargetObject.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

std::shared_ptr<Corvel::TemplateResource> LoadTemplate(std::string_view path) {
  return Corvel::Resources::Load<Corvel::TemplateResource>(path);
}

} // namespace

Pyx_ProgramBuilder::Pyx_ProgramBuilder(Corvel::SceneObject* parent) {
  Corvel::SceneObject* root = Corvel::RectTransform::Create("BlockEngine", parent)->Owner();
  _root = root;
  _events = Corvel::SceneObject::Create("EventsManager", root)->AddComponent<Pyx_EventsManager>();
  _variables = Corvel::SceneObject::Create("VariablesManager", root)->AddComponent<Pyx_VariablesManager>();
  _target = Corvel::SceneObject::Create("TargetActor", root)->AddComponent<Pyx_TargetObject>();
  // The target must be known when the environment is created.
  Corvel::SceneObject* env = Corvel::RectTransform::Create("ProgrammingEnv", root)->Owner();
  // The object is off while the component is added and given its target, so it first becomes
  // active with targetActor already set. Assigning the target after SetActive(true) would lose
  // that order.
  env->SetActive(false);
  _env = env->AddComponent<Pyx_ProgrammingEnv>();
  _env->targetActor = _target->Owner();
  env->SetActive(true);
  _execution = Corvel::SceneObject::Create("ExecutionManager", root)->AddComponent<Pyx_ExecutionManager>();
}

Pyx_ProgramBuilder::Pyx_ProgramBuilder(Pyx_ProgrammingEnv& env, Pyx_ExecutionManager& execution) {
  // Root() is then the object that holds the environment, not one this builder created.
  _root = env.Owner()->Parent();
  _events = Pyx_EventsManager::Instance();
  _env = &env;
  _execution = &execution;
}

Corvel::SceneObject* Pyx_ProgramBuilder::Placed(Corvel::SceneObject* block) {
  if (!block) return nullptr;
  // Only a block that carries a stack component itself and sits directly under the environment is
  // registered; any other block is returned unchanged. The stack runs against the environment's
  // own target, which also works when _target is null.
  if (auto* stack = block->GetComponent<I_Pyx_BlocksStack>(); stack && _execution && _env) {
    if (block->Parent() == _env->Owner()) _execution->AddToBlocksStackArray(stack, _env->TargetObject());
  }
  return block;
}

Corvel::SceneObject* Pyx_ProgramBuilder::AddBlock(std::string_view templatePath) {
  // The local pointer keeps the resource alive while the other overload uses the template by
  // reference.
  auto resource = LoadTemplate(templatePath);
  return resource ? AddBlock(resource->Get()) : nullptr;
}

Corvel::SceneObject* Pyx_ProgramBuilder::AddBlock(const Corvel::Template& blockTemplate) {
  if (!_env) return nullptr;
  return Placed(blockTemplate.Instantiate(_env->Owner()));
}

Corvel::SceneObject* Pyx_ProgramBuilder::AddBlock(std::string_view templatePath, Corvel::SceneObject* into,
                                                  int section) {
  auto resource = LoadTemplate(templatePath);
  return resource ? AddBlock(resource->Get(), into, section) : nullptr;
}

Corvel::SceneObject* Pyx_ProgramBuilder::AddBlock(const Corvel::Template& blockTemplate, Corvel::SceneObject* into,
                                                  int section) {
  // The body is looked up before anything is instantiated, so a wrong section leaves no stray
  // block in the scene.
  Corvel::SceneObject* body = BodyOf(into, section);
  if (!body) {
    Corvel::Log::Error("Pyx_ProgramBuilder.AddBlock: '{0}' has no body in section {1}.",
                       into ? into->Name() : std::string("(none)"), section);
    return nullptr;
  }
  // Placed is not needed here, as it registers only direct children of the environment.
  return blockTemplate.Instantiate(body);
}

Corvel::SceneObject* Pyx_ProgramBuilder::FillInput(std::string_view templatePath, Corvel::SceneObject* block,
                                                   int section, int input) {
  auto resource = LoadTemplate(templatePath);
  return resource ? FillInput(resource->Get(), block, section, input) : nullptr;
}

Corvel::SceneObject* Pyx_ProgramBuilder::FillInput(const Corvel::Template& operationTemplate,
                                                   Corvel::SceneObject* block, int section, int input) {
  I_Pyx_BlockSectionHeader* header = HeaderOf(block, section);
  I_Pyx_BlockSectionHeaderInput* slot = InputOf(block, section, input);
  if (!header || !slot || !slot->Transform()) {
    Corvel::Log::Error("Pyx_ProgramBuilder.FillInput: '{0}' has no input {1} in section {2}.",
                       block ? block->Name() : std::string("(none)"), input, section);
    return nullptr;
  }
  // The operation starts out as a child of the header, and PutOperationIntoInput then puts it in
  // the slot's place. Header and slot were both checked above, so a bad index creates nothing.
  Corvel::SceneObject* operation = operationTemplate.Instantiate(header->Transform()->Owner());
  if (!operation) return nullptr;
  Pyx_BlockUtils::PutOperationIntoInput(operation, slot);
  return operation;
}

bool Pyx_ProgramBuilder::SetInput(Corvel::SceneObject* block, int section, int input, const std::string& text) {
  I_Pyx_BlockSectionHeaderInput* slot = InputOf(block, section, input);
  if (!slot || !slot->Transform()) return false;
  Corvel::SceneObject* object = slot->Transform()->Owner();
  if (auto* field = object->GetComponent<Corvel::InputField>()) {
    field->SetText(text);
  } else if (auto* dropdown = object->GetComponent<Corvel::Dropdown>()) {
    // The match is exact and the first one wins: with options "A", "B", "B", the text "B" chooses
    // index 1. The text "b" matches nothing, so kNone is set and the call still returns true.
    int chosen = Corvel::Dropdown::kNone;
    const auto& options = dropdown->Options();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i].text == text) {
        chosen = static_cast<int>(i);
        break;
      }
    }
    dropdown->SetValue(chosen);
  } else {
    return false;
  }
  // Comes after the control has changed, so that the slot updates from the new text or choice and
  // not from the old one.
  slot->UpdateValues();
  return true;
}

// Raised through the static call, so it does not depend on _events.
void Pyx_ProgramBuilder::Drop() { Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd); }

Pyx_LoadReport Pyx_ProgramBuilder::LoadProgram(const std::filesystem::path& file) {
  // A failed load is logged here and its report still goes back to the caller.
  Pyx_LoadReport report = Pyx_ProgramFile::Load(file, _env.Get());
  if (!report.ok) Corvel::Log::Error("Pyx_ProgramBuilder.LoadProgram: {0}", report.error);
  return report;
}

// Child n of a block is its section n; in a section, child 0 is the header and child 1 the body.
// BodyOf(block, 1) is therefore child 1 of the block's child 1, and a section with a header alone
// gives null.
Corvel::SceneObject* Pyx_ProgramBuilder::BodyOf(Corvel::SceneObject* block, int section) {
  if (!block || section < 0 || section >= block->ChildCount()) return nullptr;
  Corvel::SceneObject* sectionObject = block->GetChild(section);
  return sectionObject->ChildCount() >= 2 ? sectionObject->GetChild(1) : nullptr;
}

I_Pyx_BlockSectionHeader* Pyx_ProgramBuilder::HeaderOf(Corvel::SceneObject* block, int section) {
  if (!block || section < 0 || section >= block->ChildCount()) return nullptr;
  Corvel::SceneObject* sectionObject = block->GetChild(section);
  return sectionObject->ChildCount() >= 1 ? sectionObject->GetChild(0)->GetComponent<I_Pyx_BlockSectionHeader>()
                                          : nullptr;
}

I_Pyx_BlockSectionHeaderInput* Pyx_ProgramBuilder::InputOf(Corvel::SceneObject* block, int section, int input) {
  I_Pyx_BlockSectionHeader* header = HeaderOf(block, section);
  // With two inputs, 0 and 1 are accepted, while -1 and 2 give null.
  if (!header || input < 0 || input >= static_cast<int>(header->InputsArray().size())) return nullptr;
  return header->InputsArray()[static_cast<std::size_t>(input)].Get();
}
