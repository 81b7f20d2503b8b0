/*
 * Walks by interpolating between two points fixed on the first step, so later changes of facing do
 * not bend the path and frame errors do not add up.
 */
#include "game/stage/blocks/Pyx_Ins_MoveForward.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"

using Halvorn::Zarvo::ZvStageGameMap;

void Pyx_Ins_MoveForward::Step(ZvMainAvatar& avatar) {
  Corvel::Transform* body = avatar.Transform();
  if (_firstPlay) {
    _input0 = Input0(0);
    _moveDistance = FloatWithin(_input0.Get(), kLongestMove);
    _initialPosition = body->Position();
    _moveTargetPosition = _initialPosition + body->Forward() * _moveDistance;
    _firstPlay = false;
    _timer = 0.0f;
    SetTrigger(avatar, ZvAnimationNames::kMove);
    SetState(avatar, eAvatarState::Move);
  }
  // A distance of 0 skips this branch, which also avoids dividing by zero. For 3 tiles, 1.5
  // seconds gives t = 0.5; the call after t reaches 1 ends the run.
  if (_timer < _moveDistance) {
    _timer = std::min(_timer + Corvel::Time::deltaTime(), _moveDistance);
    const float t = Corvel::Mathf::Clamp01(_timer / _moveDistance);
    body->SetPosition(_initialPosition + (_moveTargetPosition - _initialPosition) * t);
    return;
  }
  EndRun();
  ++avatar.CodingBlockCount;
  const ZvStageGameMap* map = ZvStageGameMap::Instance();
  if (map && map->EndTile() && avatar.CurrentTileMap() == map->EndTile()) SetTrigger(avatar, ZvAnimationNames::kIdle);
  SetState(avatar, eAvatarState::Idle);
  ExecuteNextInstruction();
}
