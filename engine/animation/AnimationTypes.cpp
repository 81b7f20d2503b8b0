/*
 * Describes AnimationController to the type registry as a Behaviour with one property, read and
 * written through its path accessors.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationController.h"
#include "engine/reflection/TypeBuilder.h"

namespace Corvel {

void RegisterAnimationTypes() {
  // Only the path is registered; set triggers, the current state and its time are not.
  TypeRegistry::Instance()
      .Register<AnimationController>("AnimationController")
      .Base<Behaviour>()
      .Property("controller", &AnimationController::ControllerPath, &AnimationController::SetControllerPath);
}

} // namespace Corvel
