#pragma once
// The board as text, for the headless runner and for tests: a 9 x 9 grid
// read like the board seen from above (row 8 at the top), each tile by its
// level-file character and each unit standing on it by a letter of its own,
// then the dinosaur's state and the units by tile.
//
//   units: ^ > v < the dinosaur facing up, right, down, left; m meat,
//   r an egg to rescue, d an egg to destroy, x Rex, s Scal, k Cant, p a prop
#include <string>

namespace Halvorn::Zarvo {

class ZvStageGameMap;

class ZvBoardText {
public:
  static std::string Render(const ZvStageGameMap& board);
};

} // namespace Halvorn::Zarvo
