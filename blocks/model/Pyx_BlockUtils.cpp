/*
 * Copies, places and removes whole blocks, and finds the blocks that enclose one. The functions
 * keep no state of their own and work on the scene tree, so what they change there must also reach
 * the lists built from it, such as a header's arrays and the execution manager's stacks. Missing
 * arguments or components end a call early with null, false or no effect.
 */
#include "blocks/model/Pyx_BlockUtils.h"

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/interfaces/I_Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

Corvel::SceneObject* Pyx_BlockUtils::DuplicateBlock(I_Pyx_Block* block) {
  if (!block || !block->Transform()) return nullptr;
  Corvel::SceneObject* object = block->Transform()->Owner();
  // A block being dragged sits under the pointer, outside any environment.
  auto* env = object->GetComponentInParent<I_Pyx_ProgrammingEnv>();
  // The fallback takes whichever environment the world search returns, so with several of them it
  // need not be the one the block came from.
  if (!env) env = object->GetWorld().FindObjectOfType<I_Pyx_ProgrammingEnv>();
  Corvel::SceneObject* copy = Pyx_BlocksSerializer::SerializableToBlock(Pyx_BlocksSerializer::BlockToSerializable(block), env);
  if (copy) copy->GetTransform()->Translate({10, 10, 0});
  return copy;
}

bool Pyx_BlockUtils::PutOperationIntoInput(Corvel::SceneObject* operation, I_Pyx_BlockSectionHeaderInput* input) {
  Corvel::SceneObject* slot = input && input->Transform() ? input->Transform()->Owner() : nullptr;
  Corvel::SceneObject* headerObject = slot ? slot->Parent() : nullptr;
  auto* header = headerObject ? headerObject->GetComponent<I_Pyx_BlockSectionHeader>() : nullptr;
  if (!operation || !header) return false;
  // An operation already in this header is not reparented. For any other, its place in the world
  // is kept during the move.
  if (operation->Parent() != headerObject) operation->SetParent(headerObject, Corvel::KeepWorld::Yes);
  // The operation takes the input's index: in a row of label, input, label it goes to index 1, and
  // the input stays in the row as a hidden child.
  operation->SetSiblingIndex(slot->GetSiblingIndex());
  // Must precede the two updates, which skip inactive children. Otherwise the input would be
  // listed beside the operation and later inputs would shift by one.
  slot->SetActive(false);
  header->UpdateItemsArray();
  header->UpdateInputsArray();
  return true;
}

void Pyx_BlockUtils::RemoveBlock(I_Pyx_Block* block) {
  if (!block || !block->Transform()) return;
  Corvel::SceneObject* object = block->Transform()->Owner();
  if (block->Type() == BlockTypeEnum::trigger) {
    Pyx_ExecutionManager* manager = Pyx_ExecutionManager::instance.Get();
    auto* stack = object->GetComponent<I_Pyx_BlocksStack>();
    // With no manager or no stack there is nothing to unregister, and the block is still destroyed
    // below.
    if (manager && stack) manager->RemoveFromBlocksStackList(stack);
  }
  // The object stays in the tree for the rest of the frame, so code walking children has to skip
  // it, as UpdateChildBlocksList does.
  object->GetWorld().Destroy(object);
}

I_Pyx_Instruction* Pyx_BlockUtils::GetParentInstructionOfType(I_Pyx_InstructionBase* instruction,
                                                              BlockTypeEnum blockType) {
  // The walk starts at the instruction's own block but never tests that block's type, only those
  // around it.
  I_Pyx_Block* block = instruction ? instruction->Block() : nullptr;
  while (block && block->Transform()) {
    Corvel::SceneObject* parent = block->Transform()->Owner()->Parent();
    auto* body = parent ? parent->GetComponent<I_Pyx_BlockSectionBody>() : nullptr;
    if (!body) return nullptr;
    I_Pyx_BlockSection* section = body->BlockSection();
    I_Pyx_Block* owner = section ? section->Block() : nullptr;
    // The body may not hold a link to its section or block, so the owner is then searched for up
    // the tree.
    if (!owner) owner = parent->GetComponentInParent<I_Pyx_Block>();
    if (!owner) return nullptr;
    if (owner->Type() == blockType) return owner->Instruction();
    // Climbs one nesting level. For a block in B, which is itself in a trigger, a search for the
    // trigger type passes B first and returns on the second round.
    block = owner;
  }
  return nullptr;
}

Corvel::SceneObject* Pyx_BlockUtils::CreatePrefab(I_Pyx_Block*) { return nullptr; }
