#include "engine/platform/desktop/MipLevels.h"

#include <algorithm>

namespace Corvel::Desktop {

namespace {

// The source texels a level-down texel covers along one axis: two, or three
// for the last one of an odd length.
struct Span {
  int first;
  int count;
};

Span SpanOf(int index, int length, int halfLength) {
  int first = index * 2;
  int count = std::min(2, length - first);
  if (index == halfLength - 1 && length > 2 * halfLength) ++count;
  return {first, std::max(1, count)};
}

} // namespace

MipLevel HalfLevel(const std::uint8_t* rgba, int width, int height) {
  MipLevel level;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  for (int y = 0; y < level.height; ++y) {
    Span rows = SpanOf(y, height, level.height);
    for (int x = 0; x < level.width; ++x) {
      Span columns = SpanOf(x, width, level.width);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = rows.first; sy < rows.first + rows.count; ++sy) {
        const std::uint8_t* row = rgba + (static_cast<std::size_t>(sy) * width + columns.first) * 4;
        for (int i = 0; i < columns.count * 4; ++i) sum[i % 4] += row[i];
      }
      auto texels = static_cast<unsigned>(rows.count * columns.count);
      std::uint8_t* out = &level.rgba[(static_cast<std::size_t>(y) * level.width + x) * 4];
      // Rounded to the nearest, as a filtered draw would.
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + texels / 2) / texels);
    }
  }
  return level;
}

} // namespace Corvel::Desktop
