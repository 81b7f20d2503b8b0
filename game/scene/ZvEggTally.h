#pragma once
// The eggs of a board, taken when it starts and counted when its run ends:
// an egg gone from the board got its own action (rescued or destroyed), one
// still there got the other action or none. The game adds up the boards of
// a level played one after another; the checker counts one board.
#include <vector>

#include "engine/core/Ref.h"

namespace Halvorn::Zarvo {

class ZvMapItem;
class ZvStageGameMap;

struct ZvEggCount {
  int right = 0;
  int wrong = 0;
  int untouched = 0;

  int Total() const { return right + wrong + untouched; }
  bool AllRight() const { return wrong == 0 && untouched == 0; }
  ZvEggCount& operator+=(const ZvEggCount& other);
};

class ZvEggTally {
public:
  // The eggs to rescue and to destroy on `board` now.
  void Take(const ZvStageGameMap& board);
  ZvEggCount Count() const;

private:
  std::vector<Corvel::Ref<ZvMapItem>> _eggs;
};

} // namespace Halvorn::Zarvo
