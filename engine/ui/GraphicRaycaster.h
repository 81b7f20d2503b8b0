#pragma once
// The ray caster of a canvas: which graphics of the canvas's unit lie under a
// screen point, topmost first. A graphic is hit when it is a ray-cast
// target, its object is active, it is enabled, no canvas group above blocks
// ray casts, and the point is inside its rectangle and inside every mask
// above it. A canvas without a ray caster is seen but never hit.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class Canvas;
class PointerEventData;
class World;

class GraphicRaycaster : public UiBehaviour {
public:
  // Appends this canvas's hits, topmost first.
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out);
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out);
  Canvas* GetCanvas() const;

  // The hits of every canvas of `world` that has an enabled ray caster:
  // canvases from the top down, each one's hits topmost first.
  static std::vector<RaycastResult> RaycastAll(World& world, Vector2 screenPoint);
};

} // namespace Corvel
