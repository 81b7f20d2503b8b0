#pragma once
// What the drag handlers of blocks on the canvas share: the dragged
// subtree's blocks collected at the press, the block menu on a secondary
// press or a hold, carrying the block with the pointer, and the drop with
// no snap target: onto the canvas it stays free-standing, anywhere else
// (the palette, outside the canvas) it is deleted.
#include "blocks/editor/I_Pyx_Drag.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
class SceneObject;
} // namespace Corvel
class I_Pyx_Spot;
class Pyx_DragDropManager;
class Pyx_ProgrammingEnv;

class Pyx_DragBase : public Corvel::Behaviour, public I_Pyx_Drag {
public:
  void OnPointerDown() override;
  void OnRightPointerDownOrHold() override;
  Corvel::Transform* Transform() override { return GetTransform(); }
  // The block's top-left corner: blocks keep their pivot there.
  Corvel::Vector2 RayPoint() const override;
  I_Pyx_Block* Block() override { return _block.Get(); }
  const Pyx_RefArray<I_Pyx_Block>& ChildBlocks() const override { return _childBlocks; }

  // The environment a drop at the block's corner lands in: the one the spot
  // under it lies in, or the one that the spot's first child lies in.
  static Pyx_ProgrammingEnv* EnvironmentOf(I_Pyx_Spot* spot);

protected:
  void Awake() override;

  // Under the pointer container, as far from the pointer as from the point
  // where the block was taken.
  void CarryWithPointer();
  // Free-standing in the environment under the block's corner; deleted
  // when there is none. False when the block was deleted.
  bool DropOnCanvasOrDelete();
  Pyx_DragDropManager* Manager() const;

  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Corvel::Ref<I_Pyx_Block> _block;
  Pyx_RefArray<I_Pyx_Block> _childBlocks;
};
