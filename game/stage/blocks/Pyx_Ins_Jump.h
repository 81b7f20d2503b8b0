#pragma once
// Jumps the dinosaur two tiles ahead in 0.65 seconds of its jump state; the
// height of the leap is the animation's. While the state is Jump the
// dinosaur does not die on fire, so a jump clears one fire tile.
#include "engine/math/Vector3.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_Ins_Jump : public Pyx_AvatarCommand {
public:
  static constexpr float kJumpSeconds = Halvorn::Zarvo::ZvAnimationNames::kJumpBlockSeconds;
  static constexpr const char* kJumpState = Halvorn::Zarvo::ZvAnimationNames::kDinosaurJump;

protected:
  void Step(ZvMainAvatar& avatar) override;

private:
  float _moveDistance = 2.0f;
  Corvel::Vector3 _initialPosition;
  Corvel::Vector3 _moveTargetPosition;
  float animationendtime = 0.0f;
};
