#pragma once
// The main game's palette pages: moves, control, sensors, operations and
// variables, in the order of their tabs. A block kind belongs to one page by
// its name; a kind this table does not know goes by its block type (an
// operation to operations, a trigger, loop or condition to control, any
// other to moves), so a new block always lands on some page.
#include <string>
#include <vector>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/model/BlockTypeEnum.h"
#include "engine/math/Color.h"

namespace Halvorn::Zarvo {

enum class ePaletteCategory : int { Moves = 0, Control = 1, Sensors = 2, Operations = 3, Variables = 4 };

struct ZvPaletteCategories {
  static constexpr int kCount = 5;

  // The page titles a pupil reads on the tabs.
  static const char* Title(ePaletteCategory category);
  // A tab takes the colour of its page's blocks.
  static Corvel::Color Colour(ePaletteCategory category);
  static ePaletteCategory Of(const std::string& kind, BlockTypeEnum type);
  // One empty page per category, in tab order; the variables page carries
  // the new-variable panel.
  static std::vector<Pyx_EditorPage> Pages();
};

} // namespace Halvorn::Zarvo
