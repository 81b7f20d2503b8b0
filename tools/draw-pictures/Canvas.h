#pragma once
// A small vector painter for the game's interface pictures: shapes are
// signed distance functions (negative inside, in pixels), painted with one
// pixel of anti-aliasing, so stars, buttons and icons come out smooth at
// any size without an image editor. Colours are straight RGBA in 0..1.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zarvo::Pictures {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "#RRGGBBAA".
Rgba Hex(const char* text);

struct Point {
  float x = 0, y = 0;
};

// Distance from a point to a shape's edge, in pixels; negative inside.
using Shape = std::function<float(Point)>;

Shape Circle(Point centre, float radius);
Shape RoundedBox(Point centre, Point halfSize, float radius);
Shape Polygon(std::vector<Point> corners);
Shape Segment(Point a, Point b, float halfWidth);  // a stroke with round ends
Shape Star(Point centre, float outer, float inner, float rounding);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);

class Canvas {
public:
  Canvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }

  // Fills the shape with a colour running from `top` to `bottom`.
  void Fill(const Shape& shape, Rgba top, Rgba bottom);
  void Fill(const Shape& shape, Rgba colour) { Fill(shape, colour, colour); }
  // A line of `width` pixels centred on the shape's edge.
  void Outline(const Shape& shape, float width, Rgba colour);
  // A soft shadow of the shape, moved by (dx, dy) and blurred over `blur` pixels.
  void Shadow(const Shape& shape, float dx, float dy, float blur, Rgba colour);

  // Paints another picture with its top-left corner at (x, y).
  void Draw(const Canvas& picture, int x, int y);

  Rgba At(int x, int y) const { return _pixels[static_cast<std::size_t>(y * _width + x)]; }
  // Straight 8-bit RGBA rows, top row first.
  std::vector<std::uint8_t> Bytes() const;
  bool WritePng(const std::string& file) const;

private:
  void Blend(int x, int y, Rgba colour, float coverage);
  template <typename F> void Paint(F coverage, const std::function<Rgba(int)>& colourAtRow);

  int _width;
  int _height;
  std::vector<Rgba> _pixels;
};

} // namespace Zarvo::Pictures
