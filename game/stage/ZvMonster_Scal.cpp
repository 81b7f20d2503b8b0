/*
 * Runs an attack that starts on the attack tile and, once begun, no longer depends on it:
 * attackready and anistart stay set until FinishAttack reports the kill.
 */
#include "game/stage/ZvMonster_Scal.h"

#include "game/stage/ZvMainAvatar.h"

namespace Halvorn::Zarvo {

void ZvMonster_Scal::Update() {
  ZvMainAvatar* avatar = ZvMainAvatar::Instance();
  if (!avatar || IsGone()) return;
  CheckAttack(*avatar);
  if (anistart) {
    LookAt(avatar->Position());
  } else {
    initrotattion = Rotation();
  }
}

void ZvMonster_Scal::CheckAttack(ZvMainAvatar& avatar) {
  if (!attackready && OnAttackTile(avatar)) attackready = true;
  if (attackready) {
    SetTrigger(ZvAnimationNames::kAttack);
    // Each attack counts afresh, for the length of the attack state itself.
    if (!anistart) anitimer = 0.0f;
    anistart = true;
    animationendtime = StateLength(kAttackState);
  }
  if (!anistart) return;
  // Time counts only while the attack state really plays, so frames spent getting into it do not
  // shorten the attack.
  attackani = IsPlaying(kAttackState);
  if (!attackani) return;
  if (!FinishAttack(anitimer, animationendtime, avatar, eFailReason::CaughtByScal)) return;
  attackready = false;
  anistart = false;
}

} // namespace Halvorn::Zarvo
