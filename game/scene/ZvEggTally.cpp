/*
 * Judges a run's eggs by what became of references taken at its start. Take must run while the
 * eggs still stand on the board, since Count sees those it collected and no others; another Take
 * drops the former list.
 */
#include "game/scene/ZvEggTally.h"

#include "engine/core/SceneObject.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

ZvEggCount& ZvEggCount::operator+=(const ZvEggCount& other) {
  right += other.right;
  wrong += other.wrong;
  untouched += other.untouched;
  return *this;
}

void ZvEggTally::Take(const ZvStageGameMap& board) {
  _eggs.clear();
  for (ZvMapItem* item : board.Owner()->GetComponentsInChildren<ZvMapItem>(Corvel::IncludeInactive::Yes)) {
    if (item->itemType == eItemType::Egg_Rescue || item->itemType == eItemType::Egg_Destroy) _eggs.emplace_back(item);
  }
}

// A taken egg is gone from the board, or going.
ZvEggCount ZvEggTally::Count() const {
  ZvEggCount count;
  for (const Corvel::Ref<ZvMapItem>& egg : _eggs) {
    // The empty test comes first because the calls after it need a live egg.
    if (!egg || egg->IsSpent()) ++count.right;
    else if (egg->WrongActionTaken()) ++count.wrong;
    else ++count.untouched;
  }
  return count;
}

} // namespace Halvorn::Zarvo
