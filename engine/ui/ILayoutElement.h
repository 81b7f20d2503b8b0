#pragma once
// What a layout group asks of a child: its minimum, preferred and flexible
// size along an axis. A negative answer means "no opinion"; among several
// elements on one object the highest priority with an opinion wins, and
// equal priorities take the largest. Implemented by UI behaviours only
// (UiParts keeps them), so layouts never search component lists.
#include "engine/ui/RectTransform.h"

namespace Corvel {

class ILayoutElement {
public:
  virtual ~ILayoutElement() = default;

  // Layout groups total up their children here, before sizes are read.
  virtual void CalculateLayoutInput(RectAxis) {}
  virtual float MinSize(RectAxis axis) const = 0;
  virtual float PreferredSize(RectAxis axis) const = 0;
  virtual float FlexibleSize(RectAxis axis) const = 0;
  virtual int LayoutPriority() const { return 0; }
};

} // namespace Corvel
