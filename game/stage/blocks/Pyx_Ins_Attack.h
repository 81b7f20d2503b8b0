#pragma once
// The blocks that play the dinosaur's attack animation: attack (defeats a
// Rex), destroy (an egg to be destroyed) and rescue (an egg to be rescued).
// Each lasts 1.5 seconds of the attack state and raises its action state
// from half-time on; the rescue also runs while the game is not Playing.
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

class Pyx_AvatarStrike : public Pyx_AvatarCommand {
public:
  static constexpr float kAnimationSeconds = Halvorn::Zarvo::ZvAnimationNames::kAttackBlockSeconds;
  static constexpr const char* kAttackState = Halvorn::Zarvo::ZvAnimationNames::kDinosaurAttack;

protected:
  enum class AttackTrigger { Keep, Reset };
  Pyx_AvatarStrike(eAvatarState raised, AttackTrigger onEnd) : _raised(raised), _onEnd(onEnd) {}
  void Step(ZvMainAvatar& avatar) override;

private:
  eAvatarState _raised;
  AttackTrigger _onEnd;
  float animationendtime = 0.0f;
};

class Pyx_Ins_Attack : public Pyx_AvatarStrike {
public:
  Pyx_Ins_Attack() : Pyx_AvatarStrike(eAvatarState::Attack, AttackTrigger::Reset) {}
};

class Pyx_Ins_Destroy : public Pyx_AvatarStrike {
public:
  Pyx_Ins_Destroy() : Pyx_AvatarStrike(eAvatarState::Destroy, AttackTrigger::Keep) {}
};

class Pyx_Ins_Rescue : public Pyx_AvatarStrike {
public:
  Pyx_Ins_Rescue() : Pyx_AvatarStrike(eAvatarState::Rescue, AttackTrigger::Keep) {}

protected:
  bool WaitsForPlaying() const override { return false; }
};
