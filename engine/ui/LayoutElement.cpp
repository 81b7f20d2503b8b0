/*
 * Stores per-axis size overrides for one object and answers size queries from them. Value changes
 * made through the functions here, as well as enabling and disabling, mark the enclosing layout
 * for rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Corvel {

void LayoutElement::SetIgnoreLayout(bool value) {
  _ignoreLayout = value;
  SetDirty();
}

float LayoutElement::MinSize(RectAxis axis) const { return axis == RectAxis::Horizontal ? _minWidth : _minHeight; }
float LayoutElement::PreferredSize(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? _preferredWidth : _preferredHeight;
}
float LayoutElement::FlexibleSize(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? _flexibleWidth : _flexibleHeight;
}

void LayoutElement::OnEnable() {
  UiBehaviour::OnEnable();
  SetDirty();
}

void LayoutElement::OnDisable() {
  UiBehaviour::OnDisable();
  SetDirty();
}

void LayoutElement::Set(float& field, float value) {
  field = value;
  SetDirty();
}

void LayoutElement::SetDirty() {
  // An object without a rectangle has no place in a layout, so nothing is marked.
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace Corvel
