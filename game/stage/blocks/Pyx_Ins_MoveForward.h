#pragma once
// Walks the dinosaur straight ahead by the number in the block's input, one
// tile per second of game time. On arrival on the goal the dinosaur idles.
// A distance of 0 or less ends on the first call without moving.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_Ins_MoveForward : public Pyx_AvatarCommand {
public:
  float MoveDistance() const { return _moveDistance; }

protected:
  void Step(ZvMainAvatar& avatar) override;

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  float _moveDistance = 0.0f;
  Corvel::Vector3 _initialPosition;
  Corvel::Vector3 _moveTargetPosition;
};
