#include "game/stage/ZvAnimationNames.h"

using Corvel::AnimationRequirements;
using Corvel::RequiredState;

namespace Halvorn::Zarvo {

// The blocks count their time only while their state plays, so the state
// must outlast what they count, or the count never reaches its end. A move
// block that starts while the dinosaur walks leaves "Move" set, and one that
// ends on the goal sets "Idle" while it may already idle: neither may cut
// an attack or a jump short.
AnimationRequirements ZvAnimationNames::Dinosaur() {
  return {.triggers = {kMove, kIdle, kAttack, kJump},
          .states = {{kDinosaurAttack, kAttack, kAttackBlockSeconds, {kMove, kIdle}},
                     {kDinosaurJump, kJump, kJumpBlockSeconds, {kMove, kIdle}},
                     {kDinosaurGrowl}}};
}

// A monster counts its attack state's own length and then sets "Idle"
// itself, so the attack state must wait for that trigger.
AnimationRequirements ZvAnimationNames::Rex() {
  return {.triggers = {kAttack, kIdle}, .states = {{kRexAttack, kAttack, RequiredState::kUntilLeft}}};
}

AnimationRequirements ZvAnimationNames::Scal() {
  return {.triggers = {kAttack, kIdle}, .states = {{kScalAttack, kAttack, RequiredState::kUntilLeft}}};
}

AnimationRequirements ZvAnimationNames::Cant() { return {.triggers = {kMove}, .states = {}}; }

} // namespace Halvorn::Zarvo
