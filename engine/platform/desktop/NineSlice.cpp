#include "engine/platform/desktop/NineSlice.h"

namespace Corvel::Desktop {

namespace {

// A point of the quad at fractions (s across, t up) of its sides; rotated
// images slice along their own sides.
Vector2 At(const std::array<Vector3, 4>& c, float s, float t) {
  Vector3 p = c[0] + (c[3] - c[0]) * s + (c[1] - c[0]) * t;
  return {p.x, p.y};
}

} // namespace

std::vector<SliceQuad> NineSlice::Quads(const std::array<Vector3, 4>& c, const ImageBorder& b,
                                        const ImageBorder& picture, Vector2 pictureSize, bool fillCenter) {
  std::vector<SliceQuad> quads;
  float width = Vector3::Distance(c[0], c[3]), height = Vector3::Distance(c[0], c[1]);
  if (width <= 0 || height <= 0 || pictureSize.x <= 0 || pictureSize.y <= 0) return quads;
  float fitX = b.left + b.right > width ? width / (b.left + b.right) : 1.0f;
  float fitY = b.bottom + b.top > height ? height / (b.bottom + b.top) : 1.0f;
  std::array<float, 4> s{0, b.left * fitX / width, 1 - b.right * fitX / width, 1};
  std::array<float, 4> t{0, b.bottom * fitY / height, 1 - b.top * fitY / height, 1};
  std::array<float, 4> u{0, picture.left / pictureSize.x, 1 - picture.right / pictureSize.x, 1};
  // v runs from the picture's top, t from the quad's bottom.
  std::array<float, 4> v{1, 1 - picture.bottom / pictureSize.y, picture.top / pictureSize.y, 0};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      SliceQuad q;
      q.corners = {At(c, s[column], t[row]), At(c, s[column], t[row + 1]), At(c, s[column + 1], t[row + 1]),
                   At(c, s[column + 1], t[row])};
      q.uvs = {{{u[column], v[row]}, {u[column], v[row + 1]}, {u[column + 1], v[row + 1]}, {u[column + 1], v[row]}}};
      quads.push_back(q);
    }
  }
  return quads;
}

} // namespace Corvel::Desktop
