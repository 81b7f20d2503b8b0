#pragma once
// Where SDL's positions land on the engine's screen. SDL gives the mouse in
// window points from the top-left and fingers as fractions of the window;
// the engine counts drawable pixels from the bottom-left, and on a high-DPI
// screen a point is several pixels.
#include "engine/math/Vector2.h"

namespace Corvel::Desktop {

struct ScreenMapping {
  int pointWidth = 1;
  int pointHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;

  Vector2 FromWindowPoint(float x, float y) const {
    float sx = static_cast<float>(pixelWidth) / static_cast<float>(pointWidth > 0 ? pointWidth : 1);
    float sy = static_cast<float>(pixelHeight) / static_cast<float>(pointHeight > 0 ? pointHeight : 1);
    return {x * sx, static_cast<float>(pixelHeight) - y * sy};
  }
  Vector2 FromNormalized(float x, float y) const {
    return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
  }
};

} // namespace Corvel::Desktop
