#pragma once
// Waits one second of game time with the dinosaur idling; its action state
// is left as it is.
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_Ins_Idle : public Pyx_AvatarCommand {
public:
  static constexpr float kIdleSeconds = 1.0f;

protected:
  void Step(ZvMainAvatar& avatar) override;

private:
  float animationendtime = 0.0f;
};
