#include "blocks/editor/Pyx_Raycaster.h"

#include <limits>

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/GraphicRaycaster.h"

void Pyx_Raycaster::Awake() { _dragDropManager = GetComponent<Pyx_DragDropManager>(); }

std::vector<Corvel::RaycastResult> Pyx_Raycaster::RaycastAll(Corvel::Vector2 position) {
  std::vector<Corvel::RaycastResult> hits;
  bool any = false;
  for (const auto& raycaster : m_Raycasters) {
    if (!raycaster) continue;
    any = true;
    raycaster->Raycast(position, hits);
  }
  if (!any) hits = Corvel::GraphicRaycaster::RaycastAll(Owner()->GetWorld(), position);
  return hits;
}

// Only what is seen under the pointer: a block under an open menu or
// under the menu's catcher panel is not taken.
I_Pyx_Drag* Pyx_Raycaster::GetDragAtPosition(Corvel::Vector2 position) {
  for (const auto& hit : RaycastAll(position)) {
    Corvel::SceneObject* object = hit.Object();
    if (!object) continue;
    return object->GetComponentInParent<I_Pyx_Drag>();
  }
  return nullptr;
}

I_Pyx_Spot* Pyx_Raycaster::GetSpotAtPosition(Corvel::Vector2 position, const Corvel::SceneObject* ignored) {
  for (const auto& hit : RaycastAll(position)) {
    Corvel::SceneObject* object = hit.Object();
    if (!object || !object->ActiveInHierarchy()) continue;
    if (ignored && (object == ignored || object->IsDescendantOf(ignored))) continue;
    if (auto* spot = object->GetComponent<I_Pyx_Spot>()) return spot;
  }
  return nullptr;
}

bool Pyx_Raycaster::IsOpenTarget(I_Pyx_Spot* spot, I_Pyx_Drag* drag) const {
  Corvel::Transform* transform = spot ? spot->Transform() : nullptr;
  if (!transform || !transform->Owner()->ActiveInHierarchy()) return false;
  Corvel::SceneObject* object = transform->Owner();
  // A spot of a palette picture or of the canvas itself has no drag handler
  // above it; that alone does not rule it out.
  if (drag && object->GetComponentInParent<I_Pyx_Drag>() == drag) return false;
  Corvel::Transform* dragged = drag ? drag->Transform() : nullptr;
  if (dragged && object->IsDescendantOf(dragged->Owner())) return false;
  Corvel::Transform* ghost = _dragDropManager ? _dragDropManager->GhostBlockTransform() : nullptr;
  if (ghost && (object == ghost->Owner() || object->IsDescendantOf(ghost->Owner()))) return false;
  return true;
}

I_Pyx_Spot* Pyx_Raycaster::FindClosest(I_Pyx_Drag* drag, float maxDistance,
                                       const std::function<bool(I_Pyx_Spot*)>& accepts) {
  if (!_dragDropManager || !drag) return nullptr;
  I_Pyx_Spot* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  const Corvel::Vector2 point = drag->RayPoint();
  for (const auto& listed : _dragDropManager->SpotsList()) {
    I_Pyx_Spot* spot = listed.Get();
    if (!spot || !accepts(spot) || !IsOpenTarget(spot, drag)) continue;
    float distance = (point - spot->DropPosition()).Magnitude();
    if (distance < bestDistance && distance <= maxDistance) {
      best = spot;
      bestDistance = distance;
    }
  }
  return best;
}

// Statement blocks land where the ghost shows: in a body, or below a block
// that sits in a section (free-standing blocks on the canvas offer no place
// below them).
I_Pyx_Spot* Pyx_Raycaster::FindClosestSpotForBlock(I_Pyx_Drag* drag, float maxDistance) {
  return FindClosest(drag, maxDistance, [](I_Pyx_Spot* spot) {
    switch (spot->PreviewKind()) {
    case Pyx_DropPreviewKind::GhostFirstInBody:
      return true;
    case Pyx_DropPreviewKind::GhostAfterBlock: {
      I_Pyx_Block* block = spot->Block();
      return block && block->ParentSection();
    }
    case Pyx_DropPreviewKind::InputOutline:
    case Pyx_DropPreviewKind::None:
      break;
    }
    return false;
  });
}
