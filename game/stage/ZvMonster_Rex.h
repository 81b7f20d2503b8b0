#pragma once
// The Rex guards a path. Once the dinosaur has reached the attack tile, the
// Rex counts the dinosaur's completed command blocks from that moment; when
// the dinosaur stands there with exactly three more done, the Rex attacks,
// and when its attack state has played for its length the dinosaur dies.
// An attack block on the attack tile defeats it first: its tile becomes
// road and it is gone for the rest of the run. The count is never restarted.
#include <cstdint>

#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMonster.h"

namespace Halvorn::Zarvo {

class ZvMonster_Rex : public ZvMonster {
public:
  static constexpr const char* kAttackState = ZvAnimationNames::kRexAttack;
  // Blocks the dinosaur may complete on the attack tile before the attack.
  static constexpr std::int32_t kBlocksBeforeAttack = 3;

  std::int32_t currCodingBlockCount = 0;
  bool attackready = false;
  bool anistart = false;
  float anitimer = 0.0f;
  float animationendtime = 0.0f;

  void Update() override;

private:
  // True when the dinosaur's attack has defeated the Rex this frame.
  bool CheckDefeat(const ZvMainAvatar& avatar);
  void CheckAttack(ZvMainAvatar& avatar);
};

} // namespace Halvorn::Zarvo
