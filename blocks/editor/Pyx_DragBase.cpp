/*
 * Holds the steps that block drags share: recording the blocks under the pressed one, opening the
 * block menu, carrying the block and settling a drop. CarryWithPointer puts the block under the
 * manager's carrier object; DropOnCanvasOrDelete later moves it to an environment or removes it.
 * Both reach the manager through its static instance.
 */
#include "blocks/editor/Pyx_DragBase.h"

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void Pyx_DragBase::Awake() {
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  _block = GetComponent<I_Pyx_Block>();
}

Pyx_DragDropManager* Pyx_DragBase::Manager() const { return Pyx_DragDropManager::instance.Get(); }

void Pyx_DragBase::OnPointerDown() {
  // Rebuilt on each press, so the list reflects the block's structure at that moment, inactive
  // blocks included.
  _childBlocks.clear();
  for (I_Pyx_Block* block : Owner()->GetComponentsInChildren<I_Pyx_Block>(Corvel::IncludeInactive::Yes)) {
    _childBlocks.emplace_back(block);
  }
}

void Pyx_DragBase::OnRightPointerDownOrHold() {
  if (Pyx_UI_ContextMenuManager* menus = Pyx_UI_ContextMenuManager::instance.Get()) {
    menus->OpenContextMenu(Pyx_UI_ContextMenuManager::kBlockMenu, Owner());
  }
}

Corvel::Vector2 Pyx_DragBase::RayPoint() const {
  Corvel::Vector3 position = GetTransform()->Position();
  return {position.x, position.y};
}

void Pyx_DragBase::CarryWithPointer() {
  Pyx_DragDropManager* manager = Manager();
  Corvel::SceneObject* carrier = manager ? manager->DraggedObjects() : nullptr;
  // A block already under the carrier is left alone; a second shift would add the offset twice.
  if (!carrier || Owner()->Parent() == carrier) return;
  // The pointer has moved since the press: the block keeps its place
  // relative to the point where it was taken.
  manager->MovePointerContainer();
  // Pressed at (100, 50) with the pointer now at (108, 45), the block shifts by (8, -5).
  Corvel::Vector2 moved = manager->PointerPosition() - manager->PressPosition();
  Owner()->SetParent(carrier, Corvel::KeepWorld::Yes);
  GetTransform()->Translate({moved.x, moved.y, 0});
}

Pyx_ProgrammingEnv* Pyx_DragBase::EnvironmentOf(I_Pyx_Spot* spot) {
  Corvel::Transform* transform = spot ? spot->Transform() : nullptr;
  if (!transform) return nullptr;
  Corvel::SceneObject* object = transform->Owner();
  if (auto* env = object->GetComponentInParent<Pyx_ProgrammingEnv>()) return env;
  // An object above the environment, such as the viewport, finds none among its ancestors, so its
  // first child is tried.
  if (object->ChildCount() == 0) return nullptr;
  return object->GetChild(0)->GetComponentInParent<Pyx_ProgrammingEnv>();
}

bool Pyx_DragBase::DropOnCanvasOrDelete() {
  Pyx_DragDropManager* manager = Manager();
  Pyx_Raycaster* raycaster = manager ? manager->Raycaster() : nullptr;
  I_Pyx_Spot* spot = raycaster ? raycaster->GetSpotAtPosition(RayPoint(), Owner()) : nullptr;
  if (Pyx_ProgrammingEnv* env = EnvironmentOf(spot)) {
    Owner()->SetParent(env->Owner(), Corvel::KeepWorld::Yes);
    return true;
  }
  // Reached when no environment lies under the ray point, and also without a manager or raycaster;
  // false tells the caller the block was not kept.
  Pyx_BlockUtils::RemoveBlock(_block.Get());
  return false;
}
