#include "engine/platform/desktop/UiLayer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Corvel::Desktop {

namespace {

// A rectangle of whole pixels, x1 and y1 past the end.
struct PixelBox {
  int x0, y0, x1, y1;
};

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aPosition / uScreen;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() { fragColor = texture(uLayer, vUv); }
)";

// The pixels a quad over `area` paints: those whose centres lie inside it,
// a little inward so that the rasterizer's rounding cannot lose one.
PixelBox PaintedPixels(const Rect& area, int width, int height) {
  constexpr float kRounding = 1.0f / 64;
  auto first = [](float edge) { return static_cast<int>(std::floor(edge + kRounding - 0.5f)) + 1; };
  auto end = [](float edge) { return static_cast<int>(std::ceil(edge - kRounding - 0.5f)); };
  return {std::max(0, first(area.x)), std::max(0, first(area.y)), std::min(width, end(area.XMax())),
          std::min(height, end(area.YMax()))};
}

// The few largest boxes: the panels. Smaller solid quads (block headers,
// buttons) nearly always lie on a panel already, and counting each would
// make the search below grow with the cube of a long program's length.
std::vector<PixelBox> LargestFirst(std::vector<PixelBox> boxes) {
  constexpr std::size_t kPanels = 16;
  auto area = [](const PixelBox& b) { return static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0); };
  std::size_t kept = std::min(kPanels, boxes.size());
  std::partial_sort(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(kept), boxes.end(),
                    [&](const PixelBox& a, const PixelBox& b) { return area(a) > area(b); });
  boxes.resize(kept);
  return boxes;
}

// The smallest rectangle holding every pixel no box covers, found on the
// grid the boxes' own edges make; empty when the boxes cover the screen.
Rect SeeThroughOf(const std::vector<PixelBox>& boxes, int width, int height) {
  std::vector<int> xs{0, width}, ys{0, height};
  for (const PixelBox& b : boxes) {
    xs.insert(xs.end(), {b.x0, b.x1});
    ys.insert(ys.end(), {b.y0, b.y1});
  }
  for (auto* edges : {&xs, &ys}) {
    std::sort(edges->begin(), edges->end());
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  int x0 = width, y0 = height, x1 = 0, y1 = 0;
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      auto inside = [&](const PixelBox& b) { return b.x0 <= xs[i] && xs[i + 1] <= b.x1 && b.y0 <= ys[j] && ys[j + 1] <= b.y1; };
      if (std::any_of(boxes.begin(), boxes.end(), inside)) continue;
      x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i + 1]);
      y0 = std::min(y0, ys[j]), y1 = std::max(y1, ys[j + 1]);
    }
  }
  if (x0 >= x1) return {};
  return Rect::FromMinMax({static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(x1), static_cast<float>(y1)});
}

} // namespace

UiLayer::UiLayer() : _program("ui layer", kVertex, kFragment) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glGenFramebuffers(1, &_framebuffer);
}

UiLayer::~UiLayer() {
  glDeleteFramebuffers(1, &_framebuffer);
  if (_texture) glDeleteTextures(1, &_texture);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void UiLayer::Begin(int width, int height) {
  if (!Matches(width, height)) {
    if (_texture) glDeleteTextures(1, &_texture);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Pixel for pixel: the layer is exactly as big as the screen.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _width = width;
    _height = height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void UiLayer::End() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Marks the cells the areas touch and, of those, the cells wholly inside a
// solid area; then lays one quad over each run of like cells in a row.
void UiLayer::SetCovered(const std::vector<Rect>& areas, const std::vector<Rect>& solid) {
  int columns = (_width + kCellSize - 1) / kCellSize, rows = (_height + kCellSize - 1) / kCellSize;
  std::vector<Cell> cells(static_cast<std::size_t>(columns) * rows, Cell::Empty);
  auto at = [&](int x, int y) -> Cell& { return cells[static_cast<std::size_t>(y) * columns + x]; };
  for (const Rect& a : areas) {
    int x0 = std::max(0, static_cast<int>(std::floor(a.x)) / kCellSize);
    int y0 = std::max(0, static_cast<int>(std::floor(a.y)) / kCellSize);
    int x1 = std::min(columns - 1, static_cast<int>(std::ceil(a.XMax())) / kCellSize);
    int y1 = std::min(rows - 1, static_cast<int>(std::ceil(a.YMax())) / kCellSize);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) at(x, y) = Cell::Blended;
    }
  }
  std::vector<PixelBox> solidPixels;
  for (const Rect& a : solid) {
    PixelBox box = PaintedPixels(a, _width, _height);
    if (box.x0 >= box.x1 || box.y0 >= box.y1) continue;
    solidPixels.push_back(box);
    // Cells on the far edges may be cut short by the screen.
    int x0 = (box.x0 + kCellSize - 1) / kCellSize, y0 = (box.y0 + kCellSize - 1) / kCellSize;
    int x1 = box.x1 == _width ? columns : box.x1 / kCellSize, y1 = box.y1 == _height ? rows : box.y1 / kCellSize;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) at(x, y) = Cell::Solid;
    }
  }
  _seeThrough = SeeThroughOf(LargestFirst(std::move(solidPixels)), _width, _height);
  std::vector<float> region[2];
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns;) {
      Cell kind = at(x, y);
      int start = x;
      while (x < columns && at(x, y) == kind) ++x;
      if (kind == Cell::Empty) continue;
      auto left = static_cast<float>(start * kCellSize), right = static_cast<float>(std::min(x * kCellSize, _width));
      auto bottom = static_cast<float>(y * kCellSize), top = static_cast<float>(std::min((y + 1) * kCellSize, _height));
      std::vector<float>& to = region[kind == Cell::Solid ? 0 : 1];
      to.insert(to.end(), {left, bottom, left, top, right, top, left, bottom, right, top, right, bottom});
    }
  }
  _solidVertices = static_cast<GLsizei>(region[0].size() / 2);
  _blendedVertices = static_cast<GLsizei>(region[1].size() / 2);
  region[0].insert(region[0].end(), region[1].begin(), region[1].end());
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(region[0].size() * sizeof(float)), region[0].data(),
               GL_STATIC_DRAW);
}

// Solid cells are copied without blending: a pixel at full opacity covers
// the screen exactly as blending would, and the rasterizer need not read
// what lies under it.
void UiLayer::Composite(std::optional<Rect> within) {
  _drawCalls = 0;
  if (_solidVertices + _blendedVertices == 0 || !_program.IsValid()) return;
  glViewport(0, 0, _width, _height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  if (within) {
    auto x0 = static_cast<GLint>(std::floor(within->x)), y0 = static_cast<GLint>(std::floor(within->y));
    glScissor(x0, y0, static_cast<GLsizei>(std::ceil(within->XMax())) - x0,
              static_cast<GLsizei>(std::ceil(within->YMax())) - y0);
    glEnable(GL_SCISSOR_TEST);
  }
  glDisable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  glUniform2f(_program.Uniform("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
  glUniform1i(_program.Uniform("uLayer"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vertexArray);
  if (_solidVertices > 0) {
    glDrawArrays(GL_TRIANGLES, 0, _solidVertices);
    ++_drawCalls;
  }
  if (_blendedVertices > 0) {
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, _solidVertices, _blendedVertices);
    ++_drawCalls;
  }
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

} // namespace Corvel::Desktop
