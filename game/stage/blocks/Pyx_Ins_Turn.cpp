/*
 * Turns the dinosaur between two rotations fixed on the first call and ends by comparing rotations
 * rather than by the clock.
 */
#include "game/stage/blocks/Pyx_Ins_Turn.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/stage/ZvMainAvatar.h"

using Corvel::Quaternion;

void Pyx_AvatarTurn::Step(ZvMainAvatar& avatar) {
  Corvel::Transform* body = avatar.Transform();
  if (_firstPlay) {
    _input0 = Input0(0);
    _initialRotation = body->Rotation();
    // Multiplying on the right applies the yaw in the body's own axes.
    _targetRotation = _initialRotation * Quaternion::Euler(0.0f, _yawDegrees, 0.0f);
    _firstPlay = false;
    _timer = 0.0f;
    SetTrigger(avatar, ZvAnimationNames::kMove);
    SetState(avatar, eAvatarState::Move);
  }
  // A quarter turn starts with a dot product of about 0.707, well below the limit.
  if (std::abs(Quaternion::Dot(body->Rotation(), _targetRotation)) > kSameRotation) {
    EndRun();
    ++avatar.CodingBlockCount;
    ResetTrigger(avatar, ZvAnimationNames::kMove);
    ExecuteNextInstruction();
    return;
  }
  _timer += Corvel::Time::deltaTime();
  // One second is the whole turn, so the timer serves directly as the fraction.
  body->SetRotation(Quaternion::Slerp(_initialRotation, _targetRotation, Corvel::Mathf::Clamp01(_timer)));
}
