/*
 * Turns a drag that starts on a palette entry into a drag of a real block. The first move loads
 * the entry's template, instantiates it under the manager's dragged objects and makes the new
 * block's handler the manager's current drag. The scroll view around the entry is switched off for
 * that time, and the pointer-release event switches it on again.
 */
#include "blocks/editor/Pyx_DragSelectionBlock.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_BlockBudget.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/ScrollView.h"

void Pyx_DragSelectionBlock::Start() {
  _uiSelectionBlock = GetComponent<Pyx_UI_SelectionBlock>();
  _scrollRect = Owner()->GetComponentInParent<Corvel::ScrollView>();
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_DragSelectionBlock::EnableScrolling});
  _listening = true;
}

void Pyx_DragSelectionBlock::OnDisable() {
  // Without a subscription made by Start there is nothing to take back, and a second disable does
  // nothing.
  if (!_listening) return;
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_DragSelectionBlock::EnableScrolling});
  _listening = false;
}

void Pyx_DragSelectionBlock::EnableScrolling() {
  if (_scrollRect) _scrollRect->SetEnabled(true);
}

Corvel::Vector2 Pyx_DragSelectionBlock::RayPoint() const {
  Corvel::Vector3 position = GetTransform()->Position();
  return {position.x, position.y};
}

Corvel::SceneObject* Pyx_DragSelectionBlock::TakeFromPalette() {
  Pyx_DragDropManager* manager = Pyx_DragDropManager::instance.Get();
  if (!manager || !_uiSelectionBlock) return nullptr;
  auto resource = Corvel::Resources::Load<Corvel::TemplateResource>(_uiSelectionBlock->blockTemplate);
  if (!resource) return nullptr;
  // Scrolling stops only once the template has loaded, so a failed load leaves the palette as it
  // was.
  if (_scrollRect) {
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(false);
  }
  Corvel::SceneObject* block = resource->Get().Instantiate(manager->DraggedObjects());
  // A level's budget of blocks: what would go past it is not made.
  if (Pyx_ProgrammingEnv* env = manager->ProgrammingEnv();
      env && !Pyx_BlockBudget::Admits(*env, Pyx_BlockBudget::BlocksIn(*block))) {
    // The blocks are counted on the made block itself, so a refused one is destroyed here, before
    // it has a drag.
    block->GetWorld().DestroyImmediate(block);
    EnableScrolling();
    return nullptr;
  }
  block->SetName(resource->Get().Root().name);
  if (auto* stack = block->GetComponent<I_Pyx_BlocksStack>()) stack->SetMarkToAdd(true);
  if (const Pyx_ProgrammingEnv* env = manager->ProgrammingEnv()) env->BringWithinLargestNumber(*block);
  block->GetTransform()->SetLocalScale({1, 1, 1});
  // At the entry's place, moved as far as the pointer since the press.
  manager->MovePointerContainer();
  // Pressed at (100, 200) with the pointer now at (130, 190), the block starts (30, -10) from the
  // entry's position.
  Corvel::Vector2 moved = manager->PointerPosition() - manager->PressPosition();
  block->GetTransform()->SetPosition(GetTransform()->Position() + Corvel::Vector3{moved.x, moved.y, 0});
  auto* drag = block->GetComponent<I_Pyx_Drag>();
  manager->SetCurrentDrag(drag);
  // The press went to the entry, so the new block is handed its own before any move.
  if (drag) drag->OnPointerDown();
  return block;
}
