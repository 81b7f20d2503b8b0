#pragma once
// The header row of a section. It keeps the items and the inputs among its
// active children, in child order, rebuilt on every drag step and after
// every drop; input i of a block is entry i of InputsArray. Its shadow is
// the green highlight of a running stack.
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Image;
class RectTransform;
} // namespace Corvel

class Pyx_BlockSectionHeader : public Corvel::Behaviour, public I_Pyx_BlockSectionHeader {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  const Pyx_RefArray<I_Pyx_BlockSectionHeaderItem>& ItemsArray() const override { return _itemsArray; }
  const Pyx_RefArray<I_Pyx_BlockSectionHeaderInput>& InputsArray() const override { return _inputsArray; }
  Corvel::Vector2 Size() const override;
  Corvel::Shadow* Shadow() override;
  // Laid out every frame by the block editor's layout pass.
  // Grows with its items; a later section takes the first section's width.
  void UpdateLayout() override;

  static constexpr float kMinWidth = 150;
  static constexpr float kItemSpacing = 15;
  void UpdateItemsArray() override;
  void UpdateInputsArray() override;

  I_Pyx_BlockSection* Section() { return _section.Get(); }

  float minHeight = 70;

protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

private:
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Corvel::Ref<I_Pyx_BlockSection> _section;
  Corvel::Ref<I_Pyx_BlockLayout> _blockLayout;
  Corvel::Ref<Corvel::Image> _image;
  Pyx_RefArray<I_Pyx_BlockSectionHeaderItem> _itemsArray;
  Pyx_RefArray<I_Pyx_BlockSectionHeaderInput> _inputsArray;
  Corvel::Ref<Corvel::Shadow> _shadow;
};
