#pragma once
// The drag handler of a palette entry: the first move creates the entry's
// block at the entry's place, under the pointer container, and hands the
// drag over to the new block's own handler. The palette stops scrolling
// until the pointer is released. A new trigger is marked to be registered
// with the execution manager when it lands on the canvas.
#include "blocks/editor/I_Pyx_Drag.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class ScrollView;
class SceneObject;
} // namespace Corvel
class Pyx_UI_SelectionBlock;

class Pyx_DragSelectionBlock : public Corvel::Behaviour, public I_Pyx_Drag {
public:
  void OnPointerDown() override {}
  void OnRightPointerDownOrHold() override {}
  void OnDrag() override { TakeFromPalette(); }
  void OnPointerUp() override {}
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 RayPoint() const override;
  I_Pyx_Block* Block() override { return nullptr; }
  const Pyx_RefArray<I_Pyx_Block>& ChildBlocks() const override { return _noBlocks; }

protected:
  void Start() override;
  void OnDisable() override;
  // The new block, carried and already the manager's drag; null when the
  // entry's template does not load.
  Corvel::SceneObject* TakeFromPalette();

private:
  void EnableScrolling();

  Corvel::Ref<Pyx_UI_SelectionBlock> _uiSelectionBlock;
  Corvel::Ref<Corvel::ScrollView> _scrollRect;
  Pyx_RefArray<I_Pyx_Block> _noBlocks;
  bool _listening = false;
};
