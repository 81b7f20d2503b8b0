#include "blocks/editor/Pyx_DragBlock.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "engine/core/SceneObject.h"

void Pyx_DragBlock::OnDrag() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  CarryWithPointer();
  Pyx_Raycaster* raycaster = manager->Raycaster();
  I_Pyx_Spot* spot = raycaster ? raycaster->FindClosestSpotForBlock(this, Pyx_DragDropManager::kSnapDistance) : nullptr;
  manager->SetCurrentSpot(manager->Preview().Show(spot) ? spot : nullptr);
}

// With a snap target the block takes the ghost's place, which is the first
// place of the body or the place right after the block above.
void Pyx_DragBlock::OnPointerUp() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  I_Pyx_Spot* spot = manager->CurrentSpot();
  Corvel::Transform* ghost = manager->GhostBlockTransform();
  Corvel::SceneObject* ghostObject = ghost ? ghost->Owner() : nullptr;
  // A hidden ghost can still have a parent, since hiding moves it under the environment, so its
  // active flag is tested too.
  if (spot && ghostObject && ghostObject->Parent() && ghostObject->ActiveSelf()) {
    // The index is read before the block moves in. A ghost at 2 gives the block 2 and slides to 3,
    // until the manager detaches it.
    int index = ghostObject->GetSiblingIndex();
    Owner()->SetParent(ghostObject->Parent(), Corvel::KeepWorld::No);
    Owner()->SetSiblingIndex(index);
  } else {
    DropOnCanvasOrDelete();
  }
  manager->SetCurrentSpot(nullptr);
}
