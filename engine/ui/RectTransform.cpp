/*
 * Works out a UI rectangle's size and local position from its anchors, pivot, anchored position
 * and size delta, measured against the parent's rectangle. Setters store their values and call
 * Apply, which recomputes the result and, after a change of size or pivot, re-applies the child
 * rectangles and then tells the object's behaviours. Size reads pass through EnsureApplied, so a
 * rectangle not yet applied computes itself, parents first. Parts separately caches the object's
 * active UI components by kind.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/VectorAxis.h"

namespace Corvel {

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(std::move(name), parent);
  auto* rect = object->AddComponent<RectTransform>();
  rect->Apply();
  return rect;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  _anchorMin = anchor;
  Apply();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  _anchorMax = anchor;
  Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
  _pivot = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  _anchoredPosition = position;
  Apply();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  _sizeDelta = sizeDelta;
  Apply();
}

// Stores all four values before the single Apply, so children and listeners don't see a
// half-changed placement.
void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _anchoredPosition = anchoredPosition;
  _sizeDelta = sizeDelta;
  Apply();
}

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
Vector2 RectTransform::OffsetMax() const {
  return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, position 10 and size
// delta 100 the offsets are -40 and 60; setting -20 gives size delta 80 and position 20, so
// OffsetMax stays 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
  Vector2 change = offset - OffsetMin();
  _sizeDelta -= change;
  _anchoredPosition += Vector2::Scale(change, Vector2::One() - _pivot);
  Apply();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  Vector2 change = offset - OffsetMax();
  _sizeDelta += change;
  _anchoredPosition += Vector2::Scale(change, _pivot);
  Apply();
}

// In local space with the pivot at the origin: size 100 by 40 and pivot 0.5, 0.5 give a minimum
// corner of -50, -20.
Rect RectTransform::GetRect() const {
  EnsureApplied();
  return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y};
}

Vector2 RectTransform::Size() const {
  EnsureApplied();
  return _size;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  int a = static_cast<int>(axis);
  // The part of the size that the anchors supply. With a parent 400 wide and anchors 0.25 and 0.75
  // it is 200, so asking for 150 stores a size delta of -50.
  float span = AxisValue(ParentRect().Size(), a) * (AxisValue(_anchorMax, a) - AxisValue(_anchorMin, a));
  AxisValue(_sizeDelta, a) = size - span;
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
  bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  AxisValue(_anchorMin, axis) = anchor;
  AxisValue(_anchorMax, axis) = anchor;
  AxisValue(_sizeDelta, axis) = size;
  float pivot = AxisValue(_pivot, axis);
  // Positions run up and right, so an inset from the top or right is negative. Inset 10, size 40
  // and pivot 0.5 give -30 from the top and 30 from the left.
  AxisValue(_anchoredPosition, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  Apply();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  return UiPlacement::Of(*this).Corners(GetRect());
}

Rect RectTransform::WorldRect() const { return UiPlacement::Bounds(WorldCorners()); }

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
  return UiPlacement::Of(*this).ToLocal(screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  return GetRect().Contains(ScreenToLocalPoint(screenPoint));
}

void RectTransform::SetLocalPosition(Vector3 position) {
  Transform::SetLocalPosition(position);
  // Apply rewrites x and y from the anchored position, so that must be derived here or the move
  // would be lost; z is kept as set.
  _anchoredPosition = Vector2{position.x, position.y} - AnchorReference(ParentRect());
  Apply();
}

void RectTransform::ForceUpdateRectTransforms() { Apply(); }

// The local position stays; the anchored position is re-derived against the
// new parent, whose span may also give a stretched rectangle a new size.
void RectTransform::OnParentChanged() {
  Vector3 local = LocalPosition();
  _anchoredPosition = Vector2{local.x, local.y} - AnchorReference(ParentRect());
  Apply();
}

void RectTransform::EnsureApplied() const {
  if (!_applied) const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::Apply() {
  Rect parent = ParentRect();
  Vector2 size = Vector2::Scale(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
  Vector2 reference = AnchorReference(parent);
  Vector2 local = reference + _anchoredPosition;
  Transform::SetLocalPosition({local.x, local.y, LocalPosition().z});
  // A pure move stops here, because children are placed relative to this pivot. A pivot change
  // alone still counts, since it shifts the rectangle's corners.
  bool reshaped = !_applied || size != _size || _pivot != _appliedPivot;
  _size = size;
  _appliedPivot = _pivot;
  // Must be set, with the new size, before the children follow: their Apply reads this rectangle
  // through GetRect, which would otherwise start Apply here again.
  _applied = true;
  if (!reshaped) return;
  ++_reshapeCount;
  ChildrenFollow();
  NotifySizeChanged();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = AsRectTransform(Parent());
  return parent ? parent->GetRect() : Rect{};
}

// The point of the parent's rectangle that the anchors name; with split
// anchors, the point between them at the pivot's fraction.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return parent.Min() + Vector2::Scale(parent.Size(), fraction);
}

void RectTransform::ChildrenFollow() {
  SceneObject* owner = Owner();
  if (!owner) return;
  for (const auto& child : owner->Children()) {
    if (child->IsTornDown()) continue;
    if (RectTransform* rect = AsRectTransform(child->GetTransform())) rect->Apply();
  }
}

void RectTransform::NotifySizeChanged() {
  if (!Owner()) return;
  // Iterates over a copy, since a handler that leads to RebuildParts would replace the cached list
  // mid-loop. Each behaviour's state is checked at its turn, as an earlier handler may have
  // disabled it.
  std::vector<UiBehaviour*> listeners = Parts().behaviours;
  for (UiBehaviour* behaviour : listeners) {
    if (!behaviour->IsTornDown() && behaviour->IsActiveAndEnabled()) behaviour->OnRectTransformDimensionsChange();
  }
}

const UiParts& RectTransform::Parts() const {
  if (!_partsValid) RebuildParts();
  return _parts;
}

// The first active component of each kind wins, in component order, and one component can fill
// several slots: a LayoutGroup lands in behaviours, layout and layoutElements. Disabled ones are
// left out, so LayoutRebuilder doesn't see a disabled group.
void RectTransform::RebuildParts() const {
  _parts = UiParts{};
  _partsValid = true;
  if (!Owner()) return;
  for (const auto& component : Owner()->Components()) {
    auto* ui = dynamic_cast<UiBehaviour*>(component.get());
    if (!ui || ui->IsTornDown() || !ui->IsActiveAndEnabled()) continue;
    _parts.behaviours.push_back(ui);
    if (!_parts.graphic) _parts.graphic = dynamic_cast<Graphic*>(ui);
    if (!_parts.group) _parts.group = dynamic_cast<CanvasGroup*>(ui);
    if (!_parts.mask) _parts.mask = dynamic_cast<RectMask*>(ui);
    if (!_parts.canvas) _parts.canvas = dynamic_cast<Canvas*>(ui);
    if (!_parts.layout) _parts.layout = dynamic_cast<LayoutGroup*>(ui);
    if (!_parts.element) _parts.element = dynamic_cast<LayoutElement*>(ui);
    if (auto* element = dynamic_cast<ILayoutElement*>(ui)) _parts.layoutElements.push_back(element);
  }
}

} // namespace Corvel
