#pragma once
// The block itself: its kind, and the components on the same object that
// lay it out, run it and drag it. It registers its own drop spots with the
// editor, and finds its parent section again after every drop.
#include <vector>

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/editor/I_Pyx_DragDropManager.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_Block : public Corvel::Behaviour, public I_Pyx_Block {
public:
  Corvel::Transform* Transform() override;
  BlockTypeEnum Type() const override { return _type; }
  void SetType(BlockTypeEnum type) { _type = type; }
  I_Pyx_BlockLayout* Layout() override { return _layout.Get(); }
  I_Pyx_Instruction* Instruction() override { return _instruction.Get(); }
  I_Pyx_BlockSection* ParentSection() override { return _parentSection.Get(); }
  I_Pyx_Drag* Drag() override { return _drag.Get(); }
  void SetShadowActive(bool value) override;

  // The nearest section among the ancestors; run after every drop.
  void RefreshParentSection();
  // The spots of this block: every body's spot, every header input's spot,
  // and the outer-area spot on the last child.
  std::vector<I_Pyx_Spot*> OwnSpots() const;
  void RegisterSpots();
  void UnregisterSpots();

  BlockTypeEnum _type = BlockTypeEnum::simple;

protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Corvel::Ref<I_Pyx_DragDropManager> _dragDropManager;
  Corvel::Ref<Corvel::Transform> _transform;
  Corvel::Ref<I_Pyx_BlockLayout> _layout;
  Corvel::Ref<I_Pyx_Instruction> _instruction;
  Corvel::Ref<I_Pyx_Drag> _drag;
  Corvel::Ref<I_Pyx_BlockSection> _parentSection;
  // The spots registered before the first frame, removed again at the end.
  Pyx_RefArray<I_Pyx_Spot> _registeredSpots;
};
