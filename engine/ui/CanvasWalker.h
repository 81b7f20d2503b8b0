#pragma once
// The walk over one canvas unit in drawing order (each object before its
// children, children in order) that ray casts and draw lists share. It
// carries down what ancestors decide: the world placement, the combined
// canvas-group alpha, whether ray casts are blocked, and the clip of the
// masks above. Inactive objects are skipped with their subtrees, and so are
// nested canvases that are units of their own.
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPlacement.h"

namespace Corvel {

struct CanvasWalkState {
  UiPlacement placement;  // of the visited object
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen rectangle; meaningful when clipped
};

struct CanvasNode {
  SceneObject& object;
  RectTransform* rect;     // null for an object with a plain transform
  const UiParts* parts;    // null with `rect`
  const CanvasWalkState& state;
};

class CanvasWalker {
public:
  // `visit(const CanvasNode&)` returns whether to go on into the children.
  template <class Visit>
  static void Walk(Canvas& canvas, Visit&& visit);

  static Rect Intersect(const Rect& a, const Rect& b);

private:
  static CanvasWalkState Inherited(const SceneObject& root);
  template <class Visit>
  static void VisitNode(SceneObject& object, CanvasWalkState state, bool isRoot, Visit& visit);
};

template <class Visit>
void CanvasWalker::Walk(Canvas& canvas, Visit&& visit) {
  SceneObject* root = canvas.Owner();
  if (!root || !root->ActiveInHierarchy() || !canvas.IsActiveAndEnabled()) return;
  VisitNode(*root, Inherited(*root), true, visit);
}

template <class Visit>
void CanvasWalker::VisitNode(SceneObject& object, CanvasWalkState state, bool isRoot, Visit& visit) {
  RectTransform* rect = AsRectTransform(object.GetTransform());
  const UiParts* parts = rect ? &rect->Parts() : nullptr;
  if (!isRoot && parts && parts->canvas && parts->canvas->IsSortingUnit()) return;
  if (parts && parts->group) {
    state.alpha *= parts->group->Alpha();
    state.blocksRaycasts = state.blocksRaycasts && parts->group->BlocksRaycasts();
  }
  if (!visit(CanvasNode{object, rect, parts, state})) return;
  if (parts && parts->mask) {
    Rect own = UiPlacement::Bounds(state.placement.Corners(rect->GetRect()));
    state.clip = state.clipped ? Intersect(state.clip, own) : own;
    state.clipped = true;
  }
  // Everything reachable from a live canvas is alive: teardown detaches an
  // object from its parent, so no torn-down check is needed here.
  for (const auto& child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    CanvasWalkState childState = state;
    childState.placement = state.placement.Child(*child->GetTransform());
    VisitNode(*child, childState, false, visit);
  }
}

} // namespace Corvel
