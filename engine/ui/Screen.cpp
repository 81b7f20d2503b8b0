/*
 * Stores the shared screen size, clamping each side separately: 0 x 720 becomes 1 x 720.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Corvel {

void Screen::SetSize(int width, int height) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
}

} // namespace Corvel
