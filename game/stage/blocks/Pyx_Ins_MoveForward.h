#pragma once
// Walks the dinosaur straight ahead by the number in the block's input, one
// tile per second of game time. On arrival on the goal the dinosaur idles.
// A distance of 0 or less ends on the first call without moving; one beyond
// kLongestMove walks kLongestMove.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_Ins_MoveForward : public Pyx_AvatarCommand {
public:
  // Far past the 9 x 9 board's edge, yet a walk that ends: a distance of
  // 1e39 or "Infinity" would put the dinosaur at an infinite position.
  static constexpr float kLongestMove = 100;

  float MoveDistance() const { return _moveDistance; }

protected:
  void Step(ZvMainAvatar& avatar) override;

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  float _moveDistance = 0.0f;
  Corvel::Vector3 _initialPosition;
  Corvel::Vector3 _moveTargetPosition;
};
