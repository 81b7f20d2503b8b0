/*
 * Draws anti-aliased shapes into a float RGBA picture and turns it into 8-bit pixels or a PNG. A
 * Shape is a function from a point to its distance from the edge, negative inside, and shapes
 * combine by wrapping one another. Fill, Outline and Shadow turn that distance into coverage and
 * go through Paint, which samples pixel centres and hands them to Blend. Later calls paint over
 * earlier ones, so call order is layer order.
 */
#include "tools/draw-pictures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <stb_image_write.h>

namespace Zarvo::Pictures {

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// One pixel of anti-aliasing: full inside, none outside, a ramp across the edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

Rgba Hex(const char* text) {
  // Reads two hex digits at an offset, where offset 0 is the "#". Six digits must be present, as
  // they are read before the length is checked.
  auto channel = [text](int at) { return static_cast<float>(std::strtol(std::string(text + at, 2).c_str(), nullptr, 16)) / 255.0f; };
  std::string s(text);
  Rgba colour{channel(1), channel(3), channel(5), 1.0f};
  if (s.size() == 9) colour.a = channel(7);
  return colour;
}

Shape Circle(Point centre, float radius) {
  return [=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape RoundedBox(Point centre, Point halfSize, float radius) {
  return [=](Point p) {
    // Measures against the box shrunk by the radius; subtracting the radius at the end grows it
    // back with round corners.
    float qx = std::fabs(p.x - centre.x) - halfSize.x + radius;
    float qy = std::fabs(p.y - centre.y) - halfSize.y + radius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Shape Polygon(std::vector<Point> v) {
  return [v](Point p) {
    // Squared distances are compared, so one square root at the end is enough. Needs at least one
    // corner, and neighbouring corners must differ because the edge length is a divisor.
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      float wx = p.x - v[i].x, wy = p.y - v[i].y;
      float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      float bx = wx - ex * t, by = wy - ey * t;
      d = std::min(d, bx * bx + by * by);
      // Even-odd test: each edge crossed on one side of the point flips the sign. Pairing >= with
      // < counts a corner shared by two edges once.
      bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = ex * wy > ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Shape Segment(Point a, Point b, float halfWidth) {
  return [=](Point p) {
    float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    // Clamping to the ends gives the line round caps. The ends must differ.
    float t = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
    return Length(px - bx * t, py - by * t) - halfWidth;
  };
}

Shape Star(Point centre, float outer, float inner, float rounding) {
  std::vector<Point> corners;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y grows downward, and steps 36 degrees.
    float angle = static_cast<float>(M_PI) * (-0.5f + static_cast<float>(i) / 5.0f);
    // The rounding removed here returns in the distance below: outer 50 with rounding 4 puts the
    // corner at 46 and the tip at 50.
    float radius = (i % 2 == 0 ? outer : inner) - rounding;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  Shape polygon = Polygon(std::move(corners));
  return [=](Point p) { return polygon(p) - rounding; };
}

Shape Union(Shape a, Shape b) {
  return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
  // Negating the distance turns the cut inside out, so this keeps what is in `from` and outside
  // `cut`.
  return [=](Point p) { return std::max(from(p), -cut(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), b(p)); };
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), Rgba{0, 0, 0, 0}) {}

// Source-over blending with colours not multiplied by alpha. Does no bounds check; Paint and Draw
// keep x and y on the canvas.
void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
  Rgba& dst = _pixels[static_cast<std::size_t>(y * _width + x)];
  float a = colour.a * coverage;
  float outA = a + dst.a * (1.0f - a);
  // Avoids dividing by zero when both layers are transparent.
  if (outA <= 0.0f) return;
  auto over = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
  dst = {over(colour.r, dst.r), over(colour.g, dst.g), over(colour.b, dst.b), outA};
}

template <typename F> void Canvas::Paint(F coverage, const std::function<Rgba(int)>& colourAtRow) {
  for (int y = 0; y < _height; ++y) {
    Rgba colour = colourAtRow(y);
    for (int x = 0; x < _width; ++x) {
      float c = coverage(Point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (c > 0.0f) Blend(x, y, colour, c);
    }
  }
}

void Canvas::Fill(const Shape& shape, Rgba top, Rgba bottom) {
  // The gradient spans the canvas, not the shape. The minimum of 1 lets a one-row canvas take the
  // top colour.
  float rows = static_cast<float>(std::max(_height - 1, 1));
  Paint([&](Point p) { return Coverage(shape(p)); },
        [&](int y) { return Mix(top, bottom, static_cast<float>(y) / rows); });
}

void Canvas::Outline(const Shape& shape, float width, Rgba colour) {
  Paint([&](Point p) { return Coverage(std::fabs(shape(p)) - width * 0.5f); }, [&](int) { return colour; });
}

void Canvas::Shadow(const Shape& shape, float dx, float dy, float blur, Rgba colour) {
  Paint(
      [&](Point p) {
        // Shifting the point back moves the shadow forward.
        float d = shape(Point{p.x - dx, p.y - dy});
        // Runs from 1 at half a blur inside to 0 at half a blur outside, then is smoothed; blur
        // must not be zero.
        float t = std::clamp(0.5f - d / blur, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
      },
      [&](int) { return colour; });
}

void Canvas::Draw(const Canvas& picture, int x, int y) {
  for (int py = 0; py < picture._height; ++py) {
    for (int px = 0; px < picture._width; ++px) {
      int tx = x + px, ty = y + py;
      if (tx < 0 || ty < 0 || tx >= _width || ty >= _height) continue;
      Blend(tx, ty, picture.At(px, py), 1.0f);
    }
  }
}

std::vector<std::uint8_t> Canvas::Bytes() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(_pixels.size() * 4);
  // Clamped first so values above 1 cannot wrap; 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const Rgba& p : _pixels) bytes.insert(bytes.end(), {byte(p.r), byte(p.g), byte(p.b), byte(p.a)});
  return bytes;
}

bool Canvas::WritePng(const std::string& file) const {
  auto bytes = Bytes();
  return stbi_write_png(file.c_str(), _width, _height, 4, bytes.data(), _width * 4) != 0;
}

} // namespace Zarvo::Pictures
