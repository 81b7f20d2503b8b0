/*
 * Gathers a header's active children into one list of items, for layout, and one of inputs, for
 * reading values, then sizes the row from the items. Awake fills both lists and finds the section
 * and block layout above; from Start on, the editor's events renew them. UpdateLayout measures the
 * items only in the first section, since later ones copy its width. The lists hold what was active
 * at their last rebuild, so a child switched on or off shows up only after the next one.
 */
#include "blocks/model/Pyx_BlockSectionHeader.h"

#include <algorithm>

#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_HighlightShadow.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

void Pyx_BlockSectionHeader::Awake() {
  // Runs before _blockLayout is found, so this first fill does not mark the block for layout.
  UpdateItemsArray();
  UpdateInputsArray();
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  Corvel::SceneObject* parent = Owner()->Parent();
  if (parent) {
    _section = parent->GetComponent<I_Pyx_BlockSection>();
    if (parent->Parent()) _blockLayout = parent->Parent()->GetComponent<I_Pyx_BlockLayout>();
  }
  _image = GetComponent<Corvel::Image>();
  if (_image) {
    _image->SetType(Corvel::ImageType::Sliced);
    _image->SetPixelsPerUnitMultiplier(2);
  }
}

void Pyx_BlockSectionHeader::Start() {
  // A drag step renews the items alone, which lets the row resize under the dragged block; the
  // inputs are gathered again on the drop.
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnDrag, {this, &Pyx_BlockSectionHeader::UpdateItemsArray});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlockSectionHeader::UpdateItemsArray});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlockSectionHeader::UpdateInputsArray});
}

// Takes back the same three pairs of event and method that Start registered; a listener added
// there needs its counterpart here.
void Pyx_BlockSectionHeader::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnDrag, {this, &Pyx_BlockSectionHeader::UpdateItemsArray});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlockSectionHeader::UpdateItemsArray});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_BlockSectionHeader::UpdateInputsArray});
}

// An input covered by an operation block is deactivated, so the operation
// that sits at its place is found instead.
void Pyx_BlockSectionHeader::UpdateItemsArray() {
  _itemsArray.clear();
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || !child->ActiveSelf()) continue;
    if (auto* item = child->GetComponent<I_Pyx_BlockSectionHeaderItem>()) _itemsArray.emplace_back(item);
  }
  // The header's width follows its items: the block lays itself out again.
  if (_blockLayout) _blockLayout->MarkForLayout();
}

void Pyx_BlockSectionHeader::UpdateInputsArray() {
  _inputsArray.clear();
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || !child->ActiveSelf()) continue;
    if (auto* input = child->GetComponent<I_Pyx_BlockSectionHeaderInput>()) _inputsArray.emplace_back(input);
  }
}

Corvel::Vector2 Pyx_BlockSectionHeader::Size() const {
  return _rectTransform ? _rectTransform->Size() : Corvel::Vector2{0, 0};
}

Corvel::Shadow* Pyx_BlockSectionHeader::Shadow() {
  if (!_shadow) _shadow = Pyx_HighlightShadow::GetOrCreate(*Owner());
  return _shadow.Get();
}

// A later section lines up with the first one; the first grows with its
// items, 15 units apart and from the edges, and with the tallest of them.
void Pyx_BlockSectionHeader::UpdateLayout() {
  if (_blockLayout && _image) _image->SetColor(_blockLayout->Color());
  if (_section && _section->Index() != 0) {
    // Its labels still grow with the text size ("아니면" of an if-else).
    for (const auto& item : _itemsArray) {
      // Called for its effect, with the result dropped: a label fits itself to its text inside
      // Size. Without this call the labels of later sections would not be fitted by this pass.
      if (item) item->Size();
    }
    if (_blockLayout && !_blockLayout->SectionsArray().empty()) {
      I_Pyx_BlockSection* first = _blockLayout->SectionsArray().front().Get();
      I_Pyx_BlockSectionHeader* firstHeader = first ? first->Header() : nullptr;
      // Only the width is copied and the height stays as it was. The width is the one the first
      // header has at this moment, so the first section has to be laid out before the later ones.
      if (firstHeader) Pyx_ItemSize::Set(_rectTransform.Get(), {firstHeader->Size().x, Size().y});
    }
    return;
  }
  // Starts with the left margin; each item then adds its width and the gap after it. Items 40 and
  // 60 wide give 15 + 55 + 75 = 145, which the minimum raises to 150.
  float width = kItemSpacing;
  float tallest = 0;
  for (const auto& item : _itemsArray) {
    if (!item) continue;
    Corvel::Vector2 size = item->Size();
    width += size.x + kItemSpacing;
    tallest = std::max(tallest, size.y);
  }
  // At a minHeight of 70 an item up to 40 high leaves the row at 70, and one of 55 makes it 85. A
  // row without items gets 150 by 70.
  Pyx_ItemSize::Set(_rectTransform.Get(), {std::max(width, kMinWidth), std::max(minHeight, minHeight - 40 + tallest)});
}
