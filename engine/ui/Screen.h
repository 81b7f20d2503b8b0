#pragma once
// The size of the screen in pixels, as the window reports it. Headless runs
// keep the 1920 x 1080 reference resolution unless a test sets another; the
// desktop backend sets it at start-up and on every resize. Canvases read it
// to cover the screen.
#include "engine/math/Vector2.h"

namespace Corvel {

class Screen {
public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;

  static int Width() { return _width; }
  static int Height() { return _height; }
  static Vector2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  // Sizes below one pixel count as one.
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

private:
  static inline int _width = kDefaultWidth;
  static inline int _height = kDefaultHeight;
};

} // namespace Corvel
