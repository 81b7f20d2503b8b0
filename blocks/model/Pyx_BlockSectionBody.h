#pragma once
// The body of a section: its direct children are the nested blocks, in
// execution order, active or not. The body spot on the same object is where
// a dragged block lands as the first child.
#include <cstdint>

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Image;
class RectTransform;
} // namespace Corvel

class Pyx_BlockSectionBody : public Corvel::Behaviour, public I_Pyx_BlockSectionBody {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  const Pyx_RefArray<I_Pyx_Block>& ChildBlocksArray() const override { return _childBlocksArray; }
  int ChildBlocksCount() const override { return _childBlocksCount; }
  I_Pyx_BlockSection* BlockSection() override { return _blockSection.Get(); }
  I_Pyx_Spot* Spot() override;
  Corvel::Shadow* Shadow() override;
  void UpdateChildBlocksList() override;
  // Laid out every frame by the block editor's layout pass.
  // Grows with its blocks, which overlap by kOverlap; the last section of a
  // block that is not a trigger leaves room for the block's foot.
  void UpdateLayout() override;

  static constexpr float kMinHeight = 50;
  static constexpr float kOverlap = 10;
  static constexpr float kFootHeight = 50;

protected:
  void Awake() override;

private:
  // Looking for the block component on every child, every frame, cost more
  // than the rest of a running level's frame: the list is read again only
  // after the world's hierarchy changed.
  bool ChildBlocksListIsCurrent() const;

  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Corvel::Ref<I_Pyx_BlockSection> _section;
  Corvel::Ref<I_Pyx_BlockLayout> _blockLayout;
  Corvel::Ref<Corvel::Image> _image;
  Pyx_RefArray<I_Pyx_Block> _childBlocksArray;
  Corvel::Ref<I_Pyx_BlockSection> _blockSection;
  Corvel::Ref<I_Pyx_Spot> _spot;
  int _childBlocksCount = 0;
  std::uint64_t _listedHierarchyVersion = 0;
  Corvel::Ref<Corvel::Shadow> _shadow;
};
