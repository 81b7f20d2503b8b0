#pragma once
// Stacks the active children of its object along one axis (vertical or
// horizontal; see VerticalLayoutGroup and HorizontalLayoutGroup), with
// padding, spacing and a child alignment. With childControl on an axis it
// sets the children's sizes from their layout elements (a label's preferred
// height, a LayoutElement); with childForceExpand children share the space
// left over. Its own minimum, preferred and flexible sizes are the totals, so
// groups nest. Children sit anchored to the group's top-left corner.
//
// A change of a child's preferred size, of the children themselves or of the
// group's size marks the layout dirty; LayoutRebuilder redoes it before the
// frame is drawn, or at once with ForceRebuildLayoutImmediate.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UiBehaviour, public ILayoutElement {
public:
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset padding);
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment);
  bool ChildControlWidth() const { return _controlSize[0]; }
  void SetChildControlWidth(bool value) { SetFlag(_controlSize[0], value); }
  bool ChildControlHeight() const { return _controlSize[1]; }
  void SetChildControlHeight(bool value) { SetFlag(_controlSize[1], value); }
  bool ChildForceExpandWidth() const { return _forceExpand[0]; }
  void SetChildForceExpandWidth(bool value) { SetFlag(_forceExpand[0], value); }
  bool ChildForceExpandHeight() const { return _forceExpand[1]; }
  void SetChildForceExpandHeight(bool value) { SetFlag(_forceExpand[1], value); }
  bool ChildScaleWidth() const { return _useScale[0]; }
  void SetChildScaleWidth(bool value) { SetFlag(_useScale[0], value); }
  bool ChildScaleHeight() const { return _useScale[1]; }
  void SetChildScaleHeight(bool value) { SetFlag(_useScale[1], value); }
  bool ReverseArrangement() const { return _reverse; }
  void SetReverseArrangement(bool value) { SetFlag(_reverse, value); }
  bool IsVertical() const { return _vertical; }

  // The children it arranges: active, with a rectangle, not ignoring layout.
  std::vector<RectTransform*> RectChildren() const;
  // Fresh totals of the subtree as it stands now.
  float PreferredWidth();
  float PreferredHeight();

  void CalculateLayoutInput(RectAxis axis) override;
  float MinSize(RectAxis axis) const override { return _totalMin[Index(axis)]; }
  float PreferredSize(RectAxis axis) const override { return _totalPreferred[Index(axis)]; }
  float FlexibleSize(RectAxis axis) const override { return _totalFlexible[Index(axis)]; }
  // Sizes and places the children along `axis` from the totals.
  void SetLayout(RectAxis axis);

  // True once after the set of arranged children changed (added, removed,
  // activated, reordered); the rebuilder polls it every frame.
  bool ChildrenChanged();
  void SetDirty();

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

protected:
  explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
  struct ChildSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
  };
  static int Index(RectAxis axis) { return static_cast<int>(axis); }
  void SetFlag(bool& flag, bool value);
  ChildSizes SizesOf(const RectTransform& child, int axis) const;
  float AlignmentOn(int axis) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetAcrossAxis(const std::vector<RectTransform*>& children, int axis);
  void SetAlongAxis(const std::vector<RectTransform*>& children, int axis);
  void PlaceChild(RectTransform& child, int axis, float position, float size, bool setSize) const;
  std::size_t ChildrenSignature() const;

  bool _vertical;
  RectOffset _padding;
  float _spacing = 0.0f;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  bool _controlSize[2] = {true, true};
  bool _forceExpand[2] = {true, true};
  bool _useScale[2] = {false, false};
  bool _reverse = false;
  float _totalMin[2] = {0.0f, 0.0f};
  float _totalPreferred[2] = {0.0f, 0.0f};
  float _totalFlexible[2] = {0.0f, 0.0f};
  std::size_t _signature = 0;
};

} // namespace Corvel
