#pragma once
// The smaller copies of a picture that sampling uses where the picture is
// drawn smaller than it is, made on the CPU. The graphics driver could make
// them (glGenerateMipmap), but a software rasterizer does it by drawing each
// level with a shader it first compiles, which costs the first frame of the
// sign-in panel about a tenth of a second; a box filter here costs well under
// a millisecond per picture.
#include <cstdint>
#include <vector>

namespace Corvel::Desktop {

struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // four bytes a texel, rows in the picture's order
};

// The next level down, half the size rounded down (at least 1): each texel
// the mean of the 2 × 2 it covers; an odd last row or column is folded into
// the texels beside it so no part of the picture is lost.
MipLevel HalfLevel(const std::uint8_t* rgba, int width, int height);

} // namespace Corvel::Desktop
