/*
 * Sizes a block from its sections and passes the layout on to them, repeating until the result is
 * stable. Awake collects the sections that Size and UpdateLayout walk, so a section added later is
 * missed until CollectSections runs again. Update compares the world's change counters and the
 * colour with those of the last pass to decide whether another is due.
 */
#include "blocks/model/Pyx_BlockVerticalLayout.h"

#include <algorithm>

#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void Pyx_BlockVerticalLayout::Awake() {
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  CollectSections();
}

void Pyx_BlockVerticalLayout::CollectSections() {
  _sectionsArray.clear();
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown()) continue;
    if (auto* section = child->GetComponent<I_Pyx_BlockSection>()) _sectionsArray.emplace_back(section);
  }
}

Corvel::Vector2 Pyx_BlockVerticalLayout::Size() const {
  Corvel::Vector2 size{0, 0};
  for (const auto& section : _sectionsArray) {
    if (!section) continue;
    Corvel::Vector2 s = section->Size();
    // Sections of 200 by 50 and 260 by 40 give 260 by 90.
    size.x = std::max(size.x, s.x);
    size.y += s.y;
  }
  return size;
}

void Pyx_BlockVerticalLayout::Start() {
  if (!_rectTransform) return;
  _rectTransform->SetPivot({0, 1});
  UpdateLayout();
  Corvel::LayoutRebuilder::ForceRebuildLayoutImmediate(*_rectTransform);
}

void Pyx_BlockVerticalLayout::Update() {
  const Corvel::World& world = Owner()->GetWorld();
  const std::uint64_t hierarchy = world.HierarchyVersion();
  const std::uint64_t reshapes = Corvel::RectTransform::ReshapeCount();
  if (_settled && hierarchy == _settledHierarchy && reshapes == _settledReshapes && blockColor == _settledColor) return;
  UpdateLayout();
  // The counters were read before the pass, so a pass that moved either of them leaves the block
  // unsettled and the next frame lays it out again.
  _settled = hierarchy == world.HierarchyVersion() && reshapes == Corvel::RectTransform::ReshapeCount();
  _settledHierarchy = hierarchy;
  _settledReshapes = reshapes;
  _settledColor = blockColor;
}

void Pyx_BlockVerticalLayout::UpdateLayout() {
  Pyx_ItemSize::Set(_rectTransform.Get(), Size());
  for (const auto& section : _sectionsArray) {
    if (section) section->UpdateLayout();
  }
}
