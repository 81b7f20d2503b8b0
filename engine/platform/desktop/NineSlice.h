#pragma once
// The nine quads of a sliced picture: corners keep their size on screen,
// edges stretch along their side, the middle stretches both ways. Borders
// wider than the image shrink together, as they must when a block is
// narrower than its header's rounded ends. Pure geometry, so it is tested
// without a window.
#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace Corvel::Desktop {

struct SliceQuad {
  // Bottom-left, top-left, top-right, bottom-right, on screen and in the
  // picture (v = 0 is the picture's top row).
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uvs;
};

class NineSlice {
public:
  // `corners` of the image on screen; `screenBorder` in screen pixels,
  // `pictureBorder` in picture pixels of a `pictureSize` picture.
  static std::vector<SliceQuad> Quads(const std::array<Vector3, 4>& corners, const ImageBorder& screenBorder,
                                      const ImageBorder& pictureBorder, Vector2 pictureSize, bool fillCenter);
};

} // namespace Corvel::Desktop
