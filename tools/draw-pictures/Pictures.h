#pragma once
// The game's interface pictures, drawn in code: stars, buttons, panels,
// icons and the stage cards of the lobby. Each recipe paints one picture;
// draw-pictures writes them all as PNG files into "05. Gui/Pictures".
// Buttons and panels are drawn to be nine-sliced (the border each names
// stays sharp at any size); icons are white so an image tints them.
#include <string>
#include <vector>

#include "tools/draw-pictures/Canvas.h"

namespace Zarvo::Pictures {

struct Picture {
  std::string name;
  Canvas canvas;
  int sliceBorder = 0;  // 0 for pictures drawn whole
};

std::vector<Picture> DrawAll();

} // namespace Zarvo::Pictures
