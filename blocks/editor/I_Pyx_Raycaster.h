#pragma once
// The editor's three questions about the canvas: which drag handler is
// under a screen point, which spot is under it, and which registered spot
// the dragged block would snap to.
#include "engine/math/Vector2.h"

class I_Pyx_Drag;
class I_Pyx_Spot;

class I_Pyx_Raycaster {
public:
  virtual ~I_Pyx_Raycaster() = default;

  virtual I_Pyx_Drag* GetDragAtPosition(Corvel::Vector2 position) = 0;
  virtual I_Pyx_Spot* GetSpotAtPosition(Corvel::Vector2 position) = 0;
  // The nearest body or outer-area spot within `maxDistance` of the drag's
  // ray point; null when none is that close.
  virtual I_Pyx_Spot* FindClosestSpotForBlock(I_Pyx_Drag* drag, float maxDistance) = 0;
};
