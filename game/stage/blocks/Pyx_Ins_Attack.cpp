/*
 * Plays one timed strike for its three blocks, which differ in the action state raised and in
 * whether the attack trigger is cleared at the end.
 */
#include "game/stage/blocks/Pyx_Ins_Attack.h"

#include "game/stage/ZvMainAvatar.h"

void Pyx_AvatarStrike::Step(ZvMainAvatar& avatar) {
  if (_firstPlay) {
    _firstPlay = false;
    _timer = 0.0f;
    SetTrigger(avatar, ZvAnimationNames::kAttack);
    animationendtime = kAnimationSeconds;
  }
  if (_timer < animationendtime) {
    AdvanceWithState(avatar, kAttackState, animationendtime);
    // With 1.5 seconds this holds from 0.75 on.
    if (_timer >= animationendtime * 0.5f) SetState(avatar, _raised);
    return;
  }
  EndRun();
  if (_onEnd == AttackTrigger::Reset) ResetTrigger(avatar, ZvAnimationNames::kAttack);
  SetTrigger(avatar, ZvAnimationNames::kMove);
  SetState(avatar, eAvatarState::Move);
  ++avatar.CodingBlockCount;
  ExecuteNextInstruction();
}
