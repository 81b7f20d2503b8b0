#pragma once
// The three spots of a block's structure. They differ only in where they
// sit and in the preview they take, which is also what the editor lets
// land on them: a statement block becomes the first child of a body spot's
// body, or the next sibling of an outer area's block; an operation block
// fills an input spot's slot.
#include "blocks/editor/Pyx_BlockSpot.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Outline;
}

// On a section body.
class Pyx_SpotBlockBody : public Pyx_BlockSpot {
public:
  static constexpr Pyx_DropPreviewKind kPreviewKind = Pyx_DropPreviewKind::GhostFirstInBody;
  Pyx_DropPreviewKind PreviewKind() const override { return kPreviewKind; }
};

// On the last child of a block: the place just below it.
class Pyx_SpotOuterArea : public Pyx_BlockSpot {
public:
  static constexpr Pyx_DropPreviewKind kPreviewKind = Pyx_DropPreviewKind::GhostAfterBlock;
  Pyx_DropPreviewKind PreviewKind() const override { return kPreviewKind; }
};

// On an input field or dropdown of a header.
class Pyx_SpotBlockInput : public Pyx_BlockSpot {
public:
  static constexpr Pyx_DropPreviewKind kPreviewKind = Pyx_DropPreviewKind::InputOutline;
  Pyx_DropPreviewKind PreviewKind() const override { return kPreviewKind; }
  void SetHighlighted(bool highlighted) override { SetOutlineActive(highlighted); }

  // The highlight shown while the input is the snap candidate.
  Corvel::Outline* outline() { return _outline.Get(); }
  void SetOutlineActive(bool active);

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::Outline> _outline;
};
