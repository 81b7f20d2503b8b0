#include "blocks/editor/Pyx_KeepInView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Pyx_KeepInView {

namespace {

// How far the content must move along one axis; the far edge first, so a
// near edge out of sight wins.
float Shift(float itemMin, float itemMax, float viewMin, float viewMax) {
  float shift = 0;
  if (itemMax > viewMax) shift = viewMax - itemMax;
  if (itemMin + shift < viewMin) shift = viewMin - itemMin;
  return shift;
}

} // namespace

void Scroll(Corvel::SceneObject& item) {
  auto* scroll = item.GetComponentInParent<Corvel::ScrollView>();
  auto* rect = dynamic_cast<Corvel::RectTransform*>(item.GetTransform());
  Corvel::RectTransform* content = scroll ? scroll->Content() : nullptr;
  Corvel::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!rect || !content || !viewport) return;
  const Corvel::Rect view = viewport->WorldRect();
  const Corvel::Rect shown = rect->WorldRect();
  const Corvel::Vector3 scale = content->LossyScale();
  Corvel::Vector2 shift{};
  if (scroll->Horizontal()) shift.x = Shift(shown.x, shown.XMax(), view.x, view.XMax());
  // A block's top is what a pupil reads: it stays in sight.
  if (scroll->Vertical()) shift.y = -Shift(-shown.YMax(), -shown.y, -view.YMax(), -view.y);
  if (shift.x == 0 && shift.y == 0) return;
  content->SetAnchoredPosition(content->AnchoredPosition() +
                               Corvel::Vector2{shift.x / (scale.x > 0 ? scale.x : 1), shift.y / (scale.y > 0 ? scale.y : 1)});
}

} // namespace Pyx_KeepInView
