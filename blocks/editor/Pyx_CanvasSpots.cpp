/*
 * Keeps the canvas spots listed with the manager and reparents a carried block on pointer release.
 * The shared base decides whether the release counts, and Landing in each derived spot supplies
 * the new parent.
 */
#include "blocks/editor/Pyx_CanvasSpots.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"

void Pyx_CanvasSpot::Awake() { _dragDropManager = I_Pyx_DragDropManager::Find(Owner()->GetWorld()); }

void Pyx_CanvasSpot::OnEnable() {
  // Searches again when Awake found no manager, so a spot enabled later can still be listed.
  if (!_dragDropManager) _dragDropManager = I_Pyx_DragDropManager::Find(Owner()->GetWorld());
  if (_dragDropManager) _dragDropManager->AddToSpotsList(this);
}

void Pyx_CanvasSpot::OnDisable() {
  if (_dragDropManager) _dragDropManager->RemoveFromSpotsList(this);
}

// Only a block that is being carried: a plain click on a block inside a
// stack must leave it where it is.
void Pyx_CanvasSpot::OnPointerUp(Corvel::PointerEventData&) {
  Pyx_DragDropManager* manager = Pyx_DragDropManager::instance.Get();
  // A current spot means the drop belongs there, so the canvas leaves the block alone.
  if (!manager || !manager->IsDragging() || !manager->CurrentDrag() || manager->CurrentSpot()) return;
  Corvel::Transform* dragged = manager->CurrentDrag()->Transform();
  Corvel::SceneObject* landing = Landing();
  if (dragged && landing) dragged->Owner()->SetParent(landing, Corvel::KeepWorld::Yes);
}

Corvel::SceneObject* Pyx_SpotProgrammingEnv::Landing() const { return Owner(); }

void Pyx_SpotProgrammingEnv::OnPointerClick(Corvel::PointerEventData& eventData) {
  if (eventData.button != Corvel::MouseButton::Right) return;
  if (auto* env = GetComponent<Pyx_ProgrammingEnv>()) env->OpenContextMenu();
}

Corvel::SceneObject* Pyx_SpotProgEnvViewport::Landing() const {
  // A viewport without children has no landing, and the release then changes nothing.
  return Owner()->ChildCount() > 0 ? Owner()->GetChild(0) : nullptr;
}
