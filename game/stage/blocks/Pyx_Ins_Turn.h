#pragma once
// The turn blocks: a quarter turn of the dinosaur about its own vertical
// axis, left or right, over one second of game time (plus the frame that
// sees it done). The action state stays Move when the turn ends.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_AvatarTurn : public Pyx_AvatarCommand {
public:
  // Two unit quaternions this close (|dot|) are one rotation; q and -q are
  // the same rotation, so the sign of the dot product does not count.
  static constexpr float kSameRotation = 0.999999f;

protected:
  explicit Pyx_AvatarTurn(float yawDegrees) : _yawDegrees(yawDegrees) {}
  void Step(ZvMainAvatar& avatar) override;

private:
  float _yawDegrees;
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  float animationendtime = 0.0f;  // not read
  Corvel::Quaternion _initialRotation;
  Corvel::Quaternion _targetRotation;
};

// Turn left: -90 degrees of yaw.
class Pyx_Ins_TurnDirection : public Pyx_AvatarTurn {
public:
  Pyx_Ins_TurnDirection() : Pyx_AvatarTurn(-90.0f) {}
};

// Turn right: +90 degrees of yaw.
class Pyx_Ins_Turn_R : public Pyx_AvatarTurn {
public:
  Pyx_Ins_Turn_R() : Pyx_AvatarTurn(90.0f) {}
};
