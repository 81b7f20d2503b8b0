#include "game/stage/ZvMonster_Rex.h"

#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"

namespace Halvorn::Zarvo {

void ZvMonster_Rex::Update() {
  ZvMainAvatar* avatar = ZvMainAvatar::Instance();
  if (!avatar || IsGone()) return;
  if (CheckDefeat(*avatar)) return;
  CheckAttack(*avatar);
}

// A defeated Rex attacks no more, not even in the frame it falls.
bool ZvMonster_Rex::CheckDefeat(const ZvMainAvatar& avatar) {
  if (avatar.ActionState() != eAvatarState::Attack || !OnAttackTile(avatar)) return false;
  if (const ZvStageGameMap* map = StageGameMap()) {
    if (ZvTileMap* tile = map->GetTileMapByWorldPosition(Position())) tile->TileType = eTileMapType::Road;
  }
  Destroy();
  return true;
}

void ZvMonster_Rex::CheckAttack(ZvMainAvatar& avatar) {
  const bool onTile = OnAttackTile(avatar);
  if (!attackready && onTile) {
    attackready = true;
    currCodingBlockCount = avatar.CodingBlockCount;
  }
  if (attackready && !anistart && onTile &&
      avatar.CodingBlockCount - currCodingBlockCount == kBlocksBeforeAttack) {
    SetTrigger(ZvAnimationNames::kAttack);
    anistart = true;
    // The attack lasts as long as the attack state, not the idle state
    // playing at the moment of the trigger, and each attack counts afresh.
    anitimer = 0.0f;
    animationendtime = StateLength(kAttackState);
  }
  if (!anistart || !IsPlaying(kAttackState)) return;
  if (!FinishAttack(anitimer, animationendtime, avatar, eFailReason::CaughtByRex)) return;
  attackready = false;
  anistart = false;
}

} // namespace Halvorn::Zarvo
