/*
 * Carries the dinosaur along a straight line while its jump state plays. Each position is worked
 * out from the start point and the share of time gone, so the landing point doesn't depend on the
 * frame rate.
 */
#include "game/stage/blocks/Pyx_Ins_Jump.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/stage/ZvMainAvatar.h"

void Pyx_Ins_Jump::Step(ZvMainAvatar& avatar) {
  Corvel::Transform* body = avatar.Transform();
  if (_firstPlay) {
    _firstPlay = false;
    _timer = 0.0f;
    _initialPosition = body->Position();
    _moveTargetPosition = _initialPosition + body->Forward() * _moveDistance;
    SetState(avatar, eAvatarState::Jump);
    SetTrigger(avatar, ZvAnimationNames::kJump);
    animationendtime = kJumpSeconds;
  }
  if (_timer < animationendtime) {
    const float before = _timer;
    AdvanceWithState(avatar, kJumpState, animationendtime);
    // No time was counted, as before the jump state is entered, so the body stays untouched.
    if (_timer == before) return;
    // 0.325 of 0.65 seconds gives 0.5, one unit along the two.
    const float t = Corvel::Mathf::Clamp01(_timer / animationendtime);
    body->SetPosition(_initialPosition + (_moveTargetPosition - _initialPosition) * t);
    return;
  }
  EndRun();
  ResetTrigger(avatar, ZvAnimationNames::kJump);
  SetTrigger(avatar, ZvAnimationNames::kMove);
  SetState(avatar, eAvatarState::Move);
  ++avatar.CodingBlockCount;
  ExecuteNextInstruction();
}
