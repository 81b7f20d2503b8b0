/*
 * Lets an operation be dragged in and out of the inputs of other blocks. Each drag step first
 * gives back the input the operation covers, then moves the operation and outlines the nearest
 * input in reach. The release fills the outlined input, or falls back to the canvas drop when
 * there is none or it cannot be filled.
 */
#include "blocks/editor/Pyx_DragOperation.h"

#include "blocks/editor/Pyx_BlockSpots.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_Raycaster.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"

// An operation placed by a loaded program or a copy covers its input too,
// without having been dropped there: the switched-off input right after it
// is the one it covers.
Pyx_SpotBlockInput* Pyx_DragOperation::CoveredSpot() const {
  if (_usedSpot) return _usedSpot.Get();
  Corvel::SceneObject* header = Owner()->Parent();
  if (!header || !header->GetComponent<I_Pyx_BlockSectionHeader>()) return nullptr;
  int next = Owner()->GetSiblingIndex() + 1;
  if (next >= header->ChildCount()) return nullptr;
  Corvel::SceneObject* candidate = header->GetChild(next);
  // An active neighbour is an input still in use, so it does not count as covered.
  return candidate->ActiveSelf() ? nullptr : candidate->GetComponent<Pyx_SpotBlockInput>();
}

void Pyx_DragOperation::RestoreUsedSpot() {
  _usedSpot = CoveredSpot();
  if (!_usedSpot) return;
  Corvel::SceneObject* input = _usedSpot->Owner();
  input->SetActive(true);
  // With the operation at 1 and its input at 2, the input goes to 1 and keeps that place once the
  // operation leaves the header.
  if (input->Parent() == Owner()->Parent()) input->SetSiblingIndex(Owner()->GetSiblingIndex());
  _usedSpot.Reset();
}

void Pyx_DragOperation::OnDrag() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  // Must come before the carry, which takes the operation out of the header where the covered
  // input is looked up.
  RestoreUsedSpot();
  CarryWithPointer();
  Pyx_Raycaster* raycaster = manager->Raycaster();
  I_Pyx_Spot* found = raycaster ? raycaster->FindClosestSpotOfType<Pyx_SpotBlockInput>(
                                      this, Pyx_DragDropManager::kSnapDistance)
                                : nullptr;
  auto* previous = dynamic_cast<Pyx_SpotBlockInput*>(manager->CurrentSpot());
  // The outline goes off as soon as the target changes or is lost, so at most one input stays
  // outlined.
  if (previous && previous != found) previous->SetOutlineActive(false);
  auto* spot = dynamic_cast<Pyx_SpotBlockInput*>(found);
  if (spot) spot->SetOutlineActive(true);
  manager->SetCurrentSpot(spot);
}

void Pyx_DragOperation::OnPointerUp() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  auto* spot = dynamic_cast<Pyx_SpotBlockInput*>(manager->CurrentSpot());
  auto* input = spot ? spot->GetComponent<I_Pyx_BlockSectionHeaderInput>() : nullptr;
  if (spot) spot->SetOutlineActive(false);
  if (input && Pyx_BlockUtils::PutOperationIntoInput(Owner(), input)) {
    _usedSpot = spot;
  } else {
    DropOnCanvasOrDelete();
  }
  manager->SetCurrentSpot(nullptr);
}
