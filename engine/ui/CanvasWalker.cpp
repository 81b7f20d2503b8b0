/*
 * Supplies the walk's starting state and its clip arithmetic. The clip starts unset, so masks
 * above a nested unit don't cut it.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

namespace Corvel {

Rect CanvasWalker::Intersect(const Rect& a, const Rect& b) {
  Vector2 min = Vector2::Max(a.Min(), b.Min());
  // Rectangles that don't overlap give zero size, never a negative one.
  Vector2 max = Vector2::Max(min, Vector2::Min(a.Max(), b.Max()));
  return Rect::FromMinMax(min, max);
}

// Groups above a nested canvas still fade it and can block it.
CanvasWalkState CanvasWalker::Inherited(const SceneObject& root) {
  CanvasWalkState state;
  state.placement = UiPlacement::Of(*root.GetTransform());
  if (const SceneObject* parent = root.Parent()) {
    // Starts at the parent because VisitNode applies the root's own group.
    state.alpha = CanvasGroup::CombinedAlpha(*parent);
    for (const SceneObject* o = parent; o; o = o->Parent()) {
      auto* rect = AsRectTransform(o->GetTransform());
      const CanvasGroup* group = rect ? rect->Parts().group : nullptr;
      if (group && !group->BlocksRaycasts()) state.blocksRaycasts = false;
    }
  }
  return state;
}

} // namespace Corvel
