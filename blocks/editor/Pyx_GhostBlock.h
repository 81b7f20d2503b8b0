#pragma once
// The editor's preview of where a dragged block would land: shaped like a
// block, of kind none, with no instruction, so it never runs.
#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class Pyx_GhostBlock : public Corvel::Behaviour, public I_Pyx_Block {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  BlockTypeEnum Type() const override { return BlockTypeEnum::none; }
  I_Pyx_BlockLayout* Layout() override { return _layout.Get(); }
  I_Pyx_Instruction* Instruction() override { return nullptr; }
  I_Pyx_BlockSection* ParentSection() override { return _parentSection.Get(); }
  I_Pyx_Drag* Drag() override { return _drag.Get(); }
  void SetShadowActive(bool) override {}
  I_Pyx_BlocksStack* BlocksStack() { return _blocksStack.Get(); }

  // A ghost of one empty row, translucent grey, hidden, under `parent`.
  static Corvel::SceneObject* Create(Corvel::SceneObject* parent = nullptr);
  static constexpr Corvel::Color kColor{0.25f, 0.25f, 0.25f, 0.35f};

protected:
  void Awake() override;

private:
  Corvel::Ref<I_Pyx_BlockLayout> _layout;
  Corvel::Ref<I_Pyx_BlocksStack> _blocksStack;
  Corvel::Ref<I_Pyx_BlockSection> _parentSection;
  Corvel::Ref<I_Pyx_Drag> _drag;
};
