/*
 * Carries an operation block and fits it into inputs. Each move first gives back the input the
 * operation covers, then carries the block and asks the raycaster for the nearest input spot,
 * which the manager keeps as its current spot. The release acts on that kept spot and does not
 * search again.
 */
#include "blocks/editor/Pyx_DragOperation.h"

#include "blocks/editor/I_Pyx_Spot.h"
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
I_Pyx_Spot* Pyx_DragOperation::CoveredSpot() const {
  if (_usedSpot) return _usedSpot.Get();
  Corvel::SceneObject* header = Owner()->Parent();
  if (!header || !header->GetComponent<I_Pyx_BlockSectionHeader>()) return nullptr;
  int next = Owner()->GetSiblingIndex() + 1;
  if (next >= header->ChildCount()) return nullptr;
  Corvel::SceneObject* candidate = header->GetChild(next);
  auto* spot = candidate->ActiveSelf() ? nullptr : candidate->GetComponent<I_Pyx_Spot>();
  // A switched-off neighbour counts only if it is an input spot; any other kind means nothing is
  // covered.
  return spot && spot->PreviewKind() == Pyx_SpotBlockInput::kPreviewKind ? spot : nullptr;
}

void Pyx_DragOperation::RestoreUsedSpot() {
  _usedSpot = CoveredSpot();
  Corvel::Transform* spot = _usedSpot ? _usedSpot->Transform() : nullptr;
  if (!spot) return;
  Corvel::SceneObject* input = spot->Owner();
  input->SetActive(true);
  // While both still share a header, the input takes the operation's own index, so it stands where
  // the operation stood once that is carried off.
  if (input->Parent() == Owner()->Parent()) input->SetSiblingIndex(Owner()->GetSiblingIndex());
  _usedSpot.Reset();
}

void Pyx_DragOperation::OnDrag() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  // Goes before the carrying, because it reads the operation's parent and sibling index to find
  // the input and its place.
  RestoreUsedSpot();
  CarryWithPointer();
  Pyx_Raycaster* raycaster = manager->Raycaster();
  I_Pyx_Spot* spot = raycaster ? raycaster->FindClosestSpotOfType<Pyx_SpotBlockInput>(
                                     this, Pyx_DragDropManager::kSnapDistance)
                               : nullptr;
  // A spot the preview cannot show is not kept, so a release there does not fill it.
  manager->SetCurrentSpot(manager->Preview().Show(spot) ? spot : nullptr);
}

void Pyx_DragOperation::OnPointerUp() {
  Pyx_DragDropManager* manager = Manager();
  if (!manager) return;
  I_Pyx_Spot* spot = manager->CurrentSpot();
  Corvel::Transform* at = spot ? spot->Transform() : nullptr;
  auto* input = at ? at->Owner()->GetComponent<I_Pyx_BlockSectionHeaderInput>() : nullptr;
  manager->Preview().Clear();
  if (input && Pyx_BlockUtils::PutOperationIntoInput(Owner(), input)) {
    _usedSpot = spot;
  } else {
    DropOnCanvasOrDelete();
  }
  manager->SetCurrentSpot(nullptr);
}
