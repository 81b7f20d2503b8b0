#include "app/zarvo/DemoDinosaur.h"

#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"

using namespace Corvel;

namespace ZarvoDemo {

// A press during a jump is not kept for later, or one press too many would
// jump again after the dinosaur had landed.
void DemoDinosaur::Hop() {
  auto* animator = GetComponent<AnimationController>();
  if (animator && !IsHopping()) animator->SetTrigger(kJumpTrigger);
}

bool DemoDinosaur::IsHopping() const {
  auto* animator = GetComponent<AnimationController>();
  return animator && (animator->IsStatePlaying(AnimationController::kBaseLayer, kJumpState) ||
                      animator->IsTriggerSet(kJumpTrigger));
}

} // namespace ZarvoDemo
