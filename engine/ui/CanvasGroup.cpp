/*
 * Answers what the canvas groups around an object add up to. Both queries climb from the object
 * itself to the topmost parent and read group state afresh, so nothing has to be updated when a
 * group changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Corvel {

namespace {

CanvasGroup* EnabledGroupOn(const SceneObject& object) {
  // Objects with a plain transform count as having no group.
  if (auto* rect = AsRectTransform(object.GetTransform())) return rect->Parts().group;
  return nullptr;
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const CanvasGroup* group = EnabledGroupOn(*o);
    if (group && !group->Interactable()) return false;
  }
  return true;
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    // Two nested groups at 0.5 give 0.25.
    if (const CanvasGroup* group = EnabledGroupOn(*o)) alpha *= group->Alpha();
  }
  return alpha;
}

} // namespace Corvel
