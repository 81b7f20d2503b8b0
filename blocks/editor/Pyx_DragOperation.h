#pragma once
// The drag handler of operation blocks: it fills an input of another block,
// taking the input's place in the header while the input is switched off,
// and gives the input back at once when it is dragged out again. The input
// it would fill is outlined while the operation is near.
#include "blocks/editor/Pyx_DragBase.h"

class Pyx_DragOperation : public Pyx_DragBase {
public:
  void OnDrag() override;
  void OnPointerUp() override;

  // The input spot this operation covers, or null.
  I_Pyx_Spot* UsedSpot() const { return _usedSpot.Get(); }

private:
  I_Pyx_Spot* CoveredSpot() const;
  void RestoreUsedSpot();

  Corvel::Ref<I_Pyx_Spot> _usedSpot;
};
