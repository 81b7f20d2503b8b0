/*
 * Measures the children of one object and places them, one axis at a time. CalculateLayoutInput
 * combines the children's sizes into stored totals; SetLayout later compares those totals with the
 * group's real size and passes each child's share to PlaceChild. The totals for an axis must be
 * fresh before SetLayout runs on it, and nested groups must be measured before the group around
 * them. Setters and size changes only mark the layout dirty, so the placing itself happens when
 * the rebuilder runs.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace Corvel {

namespace {

float ScaleOn(const RectTransform& rect, int axis) { return axis == 0 ? rect.LocalScale().x : rect.LocalScale().y; }

} // namespace

void LayoutGroup::SetPadding(RectOffset padding) {
  _padding = padding;
  SetDirty();
}

void LayoutGroup::SetSpacing(float spacing) {
  _spacing = spacing;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  _childAlignment = alignment;
  SetDirty();
}

void LayoutGroup::SetFlag(bool& flag, bool value) {
  flag = value;
  SetDirty();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> children;
  if (!Owner()) return children;
  for (const auto& child : Owner()->Children()) {
    if (child->IsTornDown() || !child->ActiveSelf()) continue;
    auto* rect = AsRectTransform(child->GetTransform());
    if (!rect) continue;
    // Parts lists only active and enabled components, so a disabled LayoutElement no longer keeps
    // the child out.
    const LayoutElement* element = rect->Parts().element;
    if (element && element->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  if (_reverse) std::reverse(children.begin(), children.end());
  return children;
}

float LayoutGroup::PreferredWidth() {
  // The stored total may stem from an earlier rebuild, so the subtree is measured again on both
  // axes. Nothing is moved, so the children keep their current widths.
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::CalculateInputs(*rect);
  return _totalPreferred[0];
}

float LayoutGroup::PreferredHeight() {
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::CalculateInputs(*rect);
  return _totalPreferred[1];
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
  ChildSizes sizes;
  auto a = static_cast<RectAxis>(axis);
  // On an axis the group does not control, the child's own size delta serves as both minimum and
  // preferred size, so its cell is not squeezed below it.
  if (!_controlSize[axis]) {
    sizes.min = AxisValue(child.SizeDelta(), axis);
    sizes.preferred = sizes.min;
  } else {
    sizes.min = LayoutUtility::GetMinSize(child, a);
    sizes.preferred = LayoutUtility::GetPreferredSize(child, a);
    sizes.flexible = LayoutUtility::GetFlexibleSize(child, a);
  }
  // Force expand gives a weight of at least 1. Weights 0 and 3 become 1 and 3, so a surplus of 80
  // along the stack is split into 20 and 60.
  if (_forceExpand[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

// Along the stacking axis sizes add up; across it the largest child counts.
void LayoutGroup::CalculateLayoutInput(RectAxis a) {
  int axis = Index(a);
  auto padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  // True when this is not the stacking axis: a vertical group is across on axis 0 and along on
  // axis 1.
  bool across = _vertical != (axis == 1);
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  std::vector<RectTransform*> children = RectChildren();
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(*child, axis);
    float scale = _useScale[axis] ? ScaleOn(*child, axis) : 1.0f;
    if (across) {
      totalMin = std::max(s.min * scale + padding, totalMin);
      totalPreferred = std::max(s.preferred * scale + padding, totalPreferred);
      totalFlexible = std::max(s.flexible * scale, totalFlexible);
    } else {
      totalMin += s.min * scale + _spacing;
      totalPreferred += s.preferred * scale + _spacing;
      totalFlexible += s.flexible * scale;
    }
  }
  // The loop added one spacing per child, one more than there are gaps. Heights 20 and 30 with
  // spacing 5 and padding 10 reach 70, and 65 is left after this.
  if (!across && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  _totalMin[axis] = totalMin;
  // Keeps the preferred total from falling below the minimum, since SetAlongAxis divides by their
  // difference.
  _totalPreferred[axis] = std::max(totalMin, totalPreferred);
  _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetLayout(RectAxis a) {
  int axis = Index(a);
  std::vector<RectTransform*> children = RectChildren();
  if (_vertical != (axis == 1)) SetAcrossAxis(children, axis);
  else SetAlongAxis(children, axis);
}

float LayoutGroup::AlignmentOn(int axis) const {
  return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
}

// Returns the near padding plus the aligned share of the surplus. A size of 100 with padding 10 on
// both sides and 40 required leaves 40; at a fraction of 0.5 the start is 10 + 20 = 30. A negative
// surplus moves the start back in the same proportion.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  auto padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  float available = AxisValue(GetRectTransform()->Size(), axis);
  float surplus = available - (requiredSpaceWithoutPadding + padding);
  return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetAcrossAxis(const std::vector<RectTransform*>& children, int axis) {
  float size = AxisValue(GetRectTransform()->Size(), axis);
  auto padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  float inner = size - padding;
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(*child, axis);
    float scale = _useScale[axis] ? ScaleOn(*child, axis) : 1.0f;
    // A flexible child fills the inner space, another stops at its preferred size, and neither
    // shrinks below its minimum. With inner 80, minimum 20 and preferred 50 the result is 50, or
    // 80 if flexible. The max keeps the upper bound from dropping below the lower one, which
    // std::clamp requires.
    float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0.0f ? size : s.preferred));
    float start = StartOffset(axis, required * scale);
    if (_controlSize[axis]) {
      PlaceChild(*child, axis, start, required, true);
    } else {
      // The child keeps its own size and is only aligned inside the cell it would have filled.
      float offsetInCell = (required - AxisValue(child->SizeDelta(), axis)) * AlignmentOn(axis);
      PlaceChild(*child, axis, start + offsetInCell, 0.0f, false);
    }
  }
}

void LayoutGroup::SetAlongAxis(const std::vector<RectTransform*>& children, int axis) {
  float size = AxisValue(GetRectTransform()->Size(), axis);
  auto padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  auto position = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
  float flexibleMultiplier = 0.0f;
  float surplus = size - _totalPreferred[axis];
  if (surplus > 0.0f) {
    // Alignment shifts the stack only when no child is flexible; otherwise the flexible children
    // take up the surplus. Padding is taken off the total because StartOffset adds it again.
    if (_totalFlexible[axis] == 0.0f) position = StartOffset(axis, _totalPreferred[axis] - padding);
    else if (_totalFlexible[axis] > 0.0f) flexibleMultiplier = surplus / _totalFlexible[axis];
  }
  float minMaxLerp = 0.0f;
  // The factor runs from 0 (all at minimum) to 1 (all at preferred). Totals of 100 and 200 in a
  // size of 150 give 0.5, so a child with 20 and 60 gets 40. Equal totals are skipped to avoid
  // dividing by zero.
  if (_totalMin[axis] != _totalPreferred[axis]) {
    minMaxLerp = Mathf::Clamp01((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]));
  }
  for (RectTransform* child : children) {
    ChildSizes s = SizesOf(*child, axis);
    float scale = _useScale[axis] ? ScaleOn(*child, axis) : 1.0f;
    float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (_controlSize[axis]) {
      PlaceChild(*child, axis, position, childSize, true);
    } else {
      float offsetInCell = (childSize - AxisValue(child->SizeDelta(), axis)) * AlignmentOn(axis);
      PlaceChild(*child, axis, position + offsetInCell, 0.0f, false);
    }
    // Advances by the cell, even where the child kept a different size of its own.
    position += childSize * scale + _spacing;
  }
}

// `position` is the distance of the child's near edge from the group's left
// (horizontal) or top (vertical) edge.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size, bool setSize) const {
  Vector2 sizeDelta = child.SizeDelta();
  if (setSize) AxisValue(sizeDelta, axis) = size;
  else size = AxisValue(sizeDelta, axis);
  float scale = _useScale[axis] ? ScaleOn(child, axis) : 1.0f;
  float pivot = AxisValue(child.Pivot(), axis);
  Vector2 anchored = child.AnchoredPosition();
  // Turns the near-edge distance into a pivot position. The y axis points up from the top-left
  // anchor, so vertical distances are negated: position 10, size 40, pivot 0.5 and scale 1 give 30
  // across and -30 down.
  AxisValue(anchored, axis) = axis == 0 ? position + size * pivot * scale : -position - size * (1.0f - pivot) * scale;
  child.SetPlacement({0.0f, 1.0f}, {0.0f, 1.0f}, anchored, sizeDelta);
}

std::size_t LayoutGroup::ChildrenSignature() const {
  std::size_t hash = 1469598103934665603ull;
  if (!Owner()) return hash;
  for (const auto& child : Owner()->Children()) {
    // Mixes each child's address with its active and torn-down state. The hash so far is
    // multiplied at each step, so the order of the children counts too.
    auto bits = reinterpret_cast<std::uintptr_t>(child.get()) ^ (child->ActiveSelf() ? 1u : 0u) ^
                (child->IsTornDown() ? 2u : 0u);
    hash = (hash ^ bits) * 1099511628211ull;
  }
  return hash;
}

bool LayoutGroup::ChildrenChanged() {
  std::size_t signature = ChildrenSignature();
  if (signature == _signature) return false;
  _signature = signature;
  return true;
}

void LayoutGroup::SetDirty() {
  RectTransform* rect = GetRectTransform();
  if (rect && IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
  UiBehaviour::OnEnable();
  LayoutRebuilder::Register(*this);
  // Takes the present children as the baseline, so the next poll reports only later changes; the
  // mark below covers the first layout.
  _signature = ChildrenSignature();
  SetDirty();
}

void LayoutGroup::OnDisable() {
  UiBehaviour::OnDisable();
  LayoutRebuilder::Unregister(*this);
  // SetDirty marks only for an active and enabled group, but the layout around this one must also
  // be redone when it drops out.
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

} // namespace Corvel
