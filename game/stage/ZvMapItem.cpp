#include "game/stage/ZvMapItem.h"

#include "engine/animation/AnimationController.h"
#include "framework/schedule/HLogger.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

void ZvMapItem::OnPickup(ZvMainAvatar* player) {
  (void)player;
  Take("OnPickup:", true);
}

void ZvMapItem::OnRescueEgg(ZvMainAvatar* player) {
  (void)player;
  Take("Rescue:", false);
}

void ZvMapItem::OnDestroyEgg(ZvMainAvatar* player) {
  (void)player;
  Take("Destroy:", false);
}

bool ZvMapItem::Take(std::string_view logLine, bool countsAsMeat) {
  if (IsSpent()) return false;
  _spent = true;
  ZvNetDataCenter::Score += kItemScore;
  if (countsAsMeat) ++ZvNetDataCenter::GameItemCount_Meat;
  HLogger::Write(logLine);
  // The egg is gone, so its tile must stop reading as an egg: otherwise the
  // egg sensors keep answering and a "repeat until no egg" never ends.
  if (ZvTileMap* tile = CurrentTileMap()) {
    if (tile->TileType == eTileMapType::Egg_Rescue || tile->TileType == eTileMapType::Egg_Destroy) {
      tile->TileType = eTileMapType::Road;
    }
  }
  Destroy();
  return true;
}

bool ZvMapItem::GetCurrentAnimationName(std::string_view name) const {
  Corvel::AnimationController* animator = Animator();
  return animator && animator->IsStatePlaying(0, name);
}

} // namespace Halvorn::Zarvo
