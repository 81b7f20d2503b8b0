/*
 * Counts game time itself rather than following an animation state, and hands on in the call after
 * the one that fills the second, since the counting branch returns.
 */
#include "game/stage/blocks/Pyx_Ins_Idle.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/stage/ZvMainAvatar.h"

void Pyx_Ins_Idle::Step(ZvMainAvatar& avatar) {
  if (_firstPlay) {
    _firstPlay = false;
    _timer = 0.0f;
    SetTrigger(avatar, ZvAnimationNames::kIdle);
    animationendtime = kIdleSeconds;
  }
  if (_timer < animationendtime) {
    _timer = std::min(_timer + Corvel::Time::deltaTime(), animationendtime);
    return;
  }
  EndRun();
  ++avatar.CodingBlockCount;
  ExecuteNextInstruction();
}
