#pragma once
// Base of the drop spots that are part of a block: the inside of a body, the
// area below a block, an input slot. While enabled, a spot is listed with the
// scene's drag-and-drop manager, when the scene has one; its drop position
// is its rectangle's position on the screen.
#include "blocks/editor/I_Pyx_DragDropManager.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
}

class Pyx_BlockSpot : public Corvel::Behaviour, public I_Pyx_Spot {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 DropPosition() const override;
  // The nearest block among the ancestors.
  I_Pyx_Block* Block() override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Corvel::Ref<I_Pyx_DragDropManager> _dragDropManager;
  Corvel::Ref<Corvel::Transform> _transform;
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
};
