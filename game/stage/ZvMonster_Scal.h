#pragma once
// The Scal attacks as soon as the dinosaur steps onto its attack tile and
// cannot be defeated: once its attack state has played for its length the
// dinosaur dies, even if it has left the tile meanwhile. While attacking it
// turns to look at the dinosaur.
#include "engine/math/Quaternion.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMonster.h"

namespace Halvorn::Zarvo {

class ZvMonster_Scal : public ZvMonster {
public:
  static constexpr const char* kAttackState = ZvAnimationNames::kScalAttack;

  bool attackready = false;
  bool anistart = false;
  bool attackani = false;
  float anitimer = 0.0f;
  float animationendtime = 0.0f;
  Corvel::Quaternion targetrotattion;  // not used
  Corvel::Quaternion initrotattion;    // recorded, not read

  void Update() override;

private:
  void CheckAttack(ZvMainAvatar& avatar);
};

} // namespace Halvorn::Zarvo
