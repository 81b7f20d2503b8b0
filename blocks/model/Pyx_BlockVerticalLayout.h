#pragma once
// A block's sections stacked top to bottom, in the block's colour. The
// sections are collected once, when the block is created; the editor lays
// them out every frame.
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
}

class Pyx_BlockVerticalLayout : public Corvel::Behaviour, public I_Pyx_BlockLayout {
public:
  Corvel::Color Color() const override { return blockColor; }
  void SetColor(Corvel::Color color) override { blockColor = color; }
  // The widest section's width by the sum of the section heights.
  Corvel::Vector2 Size() const override;
  const Pyx_RefArray<I_Pyx_BlockSection>& SectionsArray() const override { return _sectionsArray; }
  // Laid out every frame by the block editor's layout pass.
  void UpdateLayout() override {}

  // Re-reads the sections from the direct children.
  void CollectSections();

  Corvel::Color blockColor = Corvel::Color::White();

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Pyx_RefArray<I_Pyx_BlockSection> _sectionsArray;
};
