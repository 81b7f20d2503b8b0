/*
 * Keeps the list of nested blocks and sizes the body around them. Awake takes the section from the
 * parent and the block layout from the grandparent; UpdateLayout then draws colour and width from
 * these two and height from the listed blocks. The list is renewed on demand: a rebuild stores the
 * world's hierarchy version, and the layout pass walks the children again once that number
 * differs.
 */
#include "blocks/model/Pyx_BlockSectionBody.h"

#include <algorithm>

#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/model/Pyx_HighlightShadow.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

void Pyx_BlockSectionBody::Awake() {
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  Corvel::SceneObject* parent = Owner()->Parent();
  if (parent) {
    _section = parent->GetComponent<I_Pyx_BlockSection>();
    _blockSection = _section;
    if (parent->Parent()) _blockLayout = parent->Parent()->GetComponent<I_Pyx_BlockLayout>();
  }
  _image = GetComponent<Corvel::Image>();
  if (_image) {
    _image->SetType(Corvel::ImageType::Sliced);
    _image->SetPixelsPerUnitMultiplier(2);
  }
  _childBlocksArray.clear();
  _childBlocksCount = 0;
  _spot = GetComponent<I_Pyx_Spot>();
}

I_Pyx_Spot* Pyx_BlockSectionBody::Spot() {
  if (!_spot) _spot = GetComponent<I_Pyx_Spot>();
  return _spot.Get();
}

// A block already marked for destruction is no longer part of the program,
// even though it stays a child until the end of the frame.
void Pyx_BlockSectionBody::UpdateChildBlocksList() {
  _childBlocksArray.clear();
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || child->IsDestroyRequested()) continue;
    if (auto* block = child->GetComponent<I_Pyx_Block>()) _childBlocksArray.emplace_back(block);
  }
  _childBlocksCount = static_cast<int>(_childBlocksArray.size());
  // An explicit call counts as a refresh too, so the next layout pass skips the walk if the
  // hierarchy has not changed since.
  _listedHierarchyVersion = Owner()->GetWorld().HierarchyVersion();
}

bool Pyx_BlockSectionBody::ChildBlocksListIsCurrent() const {
  return _listedHierarchyVersion == Owner()->GetWorld().HierarchyVersion();
}

Corvel::Vector2 Pyx_BlockSectionBody::Size() const {
  return _rectTransform ? _rectTransform->Size() : Corvel::Vector2{0, 0};
}

Corvel::Shadow* Pyx_BlockSectionBody::Shadow() {
  if (!_shadow) _shadow = Pyx_HighlightShadow::GetOrCreate(*Owner());
  return _shadow.Get();
}

// The ghost block is a block too: while it sits here the body opens up to
// show where the dragged block would land.
void Pyx_BlockSectionBody::UpdateLayout() {
  I_Pyx_Block* owner = _section ? _section->Block() : nullptr;
  const bool trigger = owner && owner->Type() == BlockTypeEnum::trigger;
  if (_image && _blockLayout) _image->SetColor(_blockLayout->Color());
  // An empty trigger body may shrink to 0; the other kinds keep 50 units open.
  const float minimum = trigger ? 0 : kMinHeight;
  if (!ChildBlocksListIsCurrent()) UpdateChildBlocksList();
  float sum = 0;
  for (const auto& child : _childBlocksArray) {
    I_Pyx_BlockLayout* layout = child ? child->Layout() : nullptr;
    if (layout) sum += layout->Size().y - kOverlap;
  }
  // Two blocks 70 high give 60 + 60 = 120, less one more overlap: 110. With no blocks the sum is 0
  // and the minimum wins over -10.
  float height = std::max(minimum, sum - kOverlap);
  Corvel::SceneObject* sectionObject = Owner()->Parent();
  Corvel::SceneObject* blockObject = sectionObject ? sectionObject->Parent() : nullptr;
  // The block's last child holds the outer-area spot, so the last section is the one before it:
  // with three children, index 1. The foot comes on top of the minimum, which makes an empty last
  // body 100 high.
  if (blockObject && !trigger && sectionObject->GetSiblingIndex() == blockObject->ChildCount() - 2) {
    height += kFootHeight;
  }
  float width = _section ? _section->Size().x : Size().x;
  Pyx_ItemSize::Set(_rectTransform.Get(), {width, height});
}
