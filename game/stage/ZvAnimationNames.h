#pragma once
// The animation names the stage's code relies on, in one place: the triggers
// the command blocks and monsters set, the states they wait for, and the
// time the blocks count in them. The requirement lists go to the controller
// loader, so a shipped controller that lacks one of them is refused when it
// loads instead of leaving a block waiting forever on a state that never
// comes.
#include "engine/animation/AnimationRequirements.h"

namespace Halvorn::Zarvo {

struct ZvAnimationNames {
  // ----- triggers
  static constexpr const char* kMove = "Move";
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kAttack = "Attack";
  static constexpr const char* kJump = "Jump";

  // ----- the dinosaur's states
  static constexpr const char* kDinosaurAttack = "Faki_A_Attack02";
  static constexpr const char* kDinosaurJump = "Faki_A_Jump";
  // Played by name when a level starts.
  static constexpr const char* kDinosaurGrowl = "Faki_A_Growl1";
  // The attack, destroy and rescue blocks count this long in the attack
  // state; the jump block this long in the jump state.
  static constexpr float kAttackBlockSeconds = 1.5f;
  static constexpr float kJumpBlockSeconds = 0.65f;

  // ----- the monsters' states
  static constexpr const char* kRexAttack = "Monster_Attack";
  static constexpr const char* kScalAttack = "Attack";

  // ----- controller files, beside their models
  static constexpr const char* kDinosaurController = "03. Models/Dinosaur";
  static constexpr const char* kRexController = "03. Models/Rex";
  static constexpr const char* kScalController = "03. Models/Scal";
  static constexpr const char* kCantController = "03. Models/Cant";

  // What each controller must offer.
  static Corvel::AnimationRequirements Dinosaur();
  static Corvel::AnimationRequirements Rex();
  static Corvel::AnimationRequirements Scal();
  static Corvel::AnimationRequirements Cant();
};

} // namespace Halvorn::Zarvo
