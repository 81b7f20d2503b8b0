#pragma once
// One row of a block: the header on child 0 and the optional body on child
// 1. Its size is the header's width by the header and body heights.
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
}

class Pyx_BlockSection : public Corvel::Behaviour, public I_Pyx_BlockSection {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  I_Pyx_BlockSectionHeader* Header() override { return _header.Get(); }
  I_Pyx_BlockSectionBody* Body() override { return _body.Get(); }
  I_Pyx_Block* Block() override { return _block.Get(); }
  I_Pyx_BlockLayout* BlockLayout() override { return blockLayout.Get(); }
  int Index() const override;
  void Initialize() override;
  // Header, then body, then its own size from theirs.
  void UpdateLayout() override;

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Corvel::Ref<I_Pyx_BlockLayout> blockLayout;
  Corvel::Ref<I_Pyx_BlockSectionHeader> _header;
  Corvel::Ref<I_Pyx_BlockSectionBody> _body;
  Corvel::Ref<I_Pyx_Block> _block;
};
