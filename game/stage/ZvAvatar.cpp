/*
 * On waking, runs the map unit's own set-up first, then gives it the animation controller found in
 * the object's hierarchy, even on an inactive child.
 */
#include "game/stage/ZvAvatar.h"

#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Halvorn::Zarvo {

void ZvAvatar::SetFirePoint(Corvel::Transform* point) { _firePoint = point; }

void ZvAvatar::Awake() {
  ZvMapUnit::Awake();
  SetAnimator(Owner()->GetComponentInChildren<Corvel::AnimationController>(Corvel::IncludeInactive::Yes));
}

void ZvAvatar::OnEnable() { ZvMapUnit::OnEnable(); }

} // namespace Halvorn::Zarvo
