/*
 * Gives the monsters placement at level start, the attack tile test and the countdown that ends in
 * the dinosaur's death. Without a controller the animation helpers do nothing, or answer false or
 * 0, so subclasses call them unchecked.
 */
#include "game/stage/ZvMonster.h"

#include <algorithm>

#include "engine/animation/AnimationController.h"
#include "engine/core/Time.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMainAvatar.h"

namespace Halvorn::Zarvo {

void ZvMonster::OnStartGameLevel(Corvel::Vector3 initTilePos) {
  ZvMapUnit::OnStartGameLevel(initTilePos);
  SetActionState(eAvatarState::Idle);
}

void ZvMonster::Start() {
  if (MonsterType != 0) OnStartGameLevel(TilePosition());
}

bool ZvMonster::OnAttackTile(const ZvMainAvatar& avatar) const {
  return AttackTile && avatar.CurrentTileMap() == AttackTile.Get();
}

// The timer is tested before it is advanced, so the kill comes one call after the end is reached:
// from 0, with an end of 1.0 and frames of 0.4, it reads 0.4, 0.8, 1.0, and the fourth call kills.
// An end of 0 kills at once.
bool ZvMonster::FinishAttack(float& anitimer, float animationendtime, ZvMainAvatar& avatar, eFailReason cause) const {
  if (anitimer < animationendtime) {
    anitimer = std::min(anitimer + Corvel::Time::deltaTime(), animationendtime);
    return false;
  }
  SetTrigger(ZvAnimationNames::kIdle);
  avatar.Die(cause);
  return true;
}

bool ZvMonster::IsPlaying(const char* state) const {
  const Corvel::AnimationController* animator = Animator();
  return animator && animator->IsStatePlaying(Corvel::AnimationController::kBaseLayer, state);
}

void ZvMonster::SetTrigger(const char* name) const {
  if (Corvel::AnimationController* animator = Animator()) animator->SetTrigger(name);
}

float ZvMonster::StateLength(const char* state) const {
  const Corvel::AnimationController* animator = Animator();
  return animator ? animator->StateLength(state).value_or(0.0f) : 0.0f;
}

} // namespace Halvorn::Zarvo
