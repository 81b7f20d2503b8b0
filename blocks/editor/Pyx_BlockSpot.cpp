/*
 * Finds the manager once in Awake, then lists the spot on enable and takes it off on disable; a
 * manager created later is not picked up.
 */
#include "blocks/editor/Pyx_BlockSpot.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void Pyx_BlockSpot::Awake() {
  _transform = GetTransform();
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  _dragDropManager = I_Pyx_DragDropManager::Find(Owner()->GetWorld());
}

void Pyx_BlockSpot::OnEnable() {
  if (_dragDropManager) _dragDropManager->AddToSpotsList(this);
}

void Pyx_BlockSpot::OnDisable() {
  if (_dragDropManager) _dragDropManager->RemoveFromSpotsList(this);
}

Corvel::Vector2 Pyx_BlockSpot::DropPosition() const {
  Corvel::Vector3 position = GetTransform()->Position();
  return {position.x, position.y};
}

// The search starts at the parent, so a block component on the spot's own object is not
// considered.
I_Pyx_Block* Pyx_BlockSpot::Block() {
  Corvel::SceneObject* parent = Owner()->Parent();
  return parent ? parent->GetComponentInParent<I_Pyx_Block>() : nullptr;
}
