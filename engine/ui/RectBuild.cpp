/*
 * Creates rectangles with their anchors and sizes already set.
 */
#include "engine/ui/RectBuild.h"

#include "engine/ui/RectTransform.h"

namespace Corvel {

RectTransform* TopLeft(const std::string& name, SceneObject* parent, float x, float y, float w, float h) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({w, h});
  rect->SetAnchoredPosition({x, -y});
  return rect;
}

RectTransform* Fill(const std::string& name, SceneObject* parent, float inset) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the delta is added to the parent's size: an inset of 10 in a width of
  // 200 leaves 180.
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return rect;
}

} // namespace Corvel
