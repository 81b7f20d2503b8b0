/*
 * Collects the graphics under a screen point by walking a canvas in drawing order and then turning
 * the hits round, so that the topmost comes first. The static query does this canvas by canvas
 * from the top down and numbers the combined list. A canvas that is missing or disabled yields no
 * hits.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Corvel {

Canvas* GraphicRaycaster::GetCanvas() const {
  Canvas* canvas = GetComponent<Canvas>();
  return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
  Raycast(eventData.position, out);
}

void GraphicRaycaster::Raycast(Vector2 point, std::vector<RaycastResult>& out) {
  Canvas* canvas = GetCanvas();
  if (!canvas || !IsActiveAndEnabled()) return;
  std::size_t first = out.size();
  int depth = 0;
  CanvasWalker::Walk(*canvas, [&](const CanvasNode& node) {
    // Returning false leaves out the node's children as well, so a group that lets rays through
    // hides its whole subtree from the pointer.
    if (!node.state.blocksRaycasts) return false;
    if (node.state.clipped && !node.state.clip.Contains(point)) return false;
    if (!node.rect) return true;
    Graphic* graphic = node.parts->graphic;
    if (!graphic && !node.parts->mask) return true;
    bool inside = node.rect->GetRect().Contains(node.state.placement.ToLocal(point));
    // Nothing below a mask shows, or takes the pointer, outside it.
    if (node.parts->mask && !inside) return false;
    if (!graphic) return true;
    if (inside && graphic->RaycastTarget() && graphic->IsRaycastLocationValid(point)) {
      RaycastResult hit;
      hit.object.Reset(&node.object);
      hit.graphic.Reset(graphic);
      hit.canvas.Reset(canvas);
      hit.module = this;
      hit.sortingOrder = canvas->EffectiveSortingOrder();
      hit.depth = depth;
      hit.screenPosition = point;
      out.push_back(std::move(hit));
    }
    // Counts each graphic reached, hit or not, so a higher depth means drawn later within this
    // canvas.
    ++depth;
    return true;
  });
  // Only the hits added by this call are reversed; with two already in the list, reversing starts
  // at the third.
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(World& world, Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  std::vector<Canvas*> units = Canvas::SortedUnits(world);
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    for (GraphicRaycaster* raycaster : (*it)->GetComponents<GraphicRaycaster>()) {
      if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screenPoint, hits);
    }
  }
  for (std::size_t i = 0; i < hits.size(); ++i) hits[i].index = static_cast<int>(i);
  return hits;
}

} // namespace Corvel
