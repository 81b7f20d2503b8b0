#pragma once
// A block's sections stacked top to bottom, in the block's colour. The
// sections are collected once, when the block is created; the block lays
// them out every frame until a pass changes nothing, and again whenever a
// rectangle, the hierarchy or its colour changes.
#include <cstdint>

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
  // Its own size from the sections' current sizes, then every section.
  void UpdateLayout() override;
  void MarkForLayout() override { _settled = false; }

  // Re-reads the sections from the direct children.
  void CollectSections();

  Corvel::Color blockColor = Corvel::Color::White();

protected:
  void Awake() override;
  // Pivot on the top-left corner, where blocks snap, and a first layout.
  void Start() override;
  // A pass that changed no rectangle is a fixed point: the next one would
  // read the same sizes, children and colour and write the same sizes, so it
  // is skipped until one of them changes. Laying out fifty blocks every
  // frame of a run cost a third of the frame.
  void Update() override;

private:
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Pyx_RefArray<I_Pyx_BlockSection> _sectionsArray;
  bool _settled = false;
  std::uint64_t _settledHierarchy = 0;
  std::uint64_t _settledReshapes = 0;
  Corvel::Color _settledColor;
};
