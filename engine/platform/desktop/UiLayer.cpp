#include "engine/platform/desktop/UiLayer.h"

#include <algorithm>
#include <cmath>

namespace Corvel::Desktop {

namespace {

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

// Marks the cells the areas touch, then lays one quad over each run of
// marked cells in a row.
void UiLayer::SetCovered(const std::vector<Rect>& areas) {
  int columns = (_width + kCellSize - 1) / kCellSize, rows = (_height + kCellSize - 1) / kCellSize;
  std::vector<unsigned char> cells(static_cast<std::size_t>(columns) * rows, 0);
  for (const Rect& a : areas) {
    int x0 = std::max(0, static_cast<int>(std::floor(a.x)) / kCellSize);
    int y0 = std::max(0, static_cast<int>(std::floor(a.y)) / kCellSize);
    int x1 = std::min(columns - 1, static_cast<int>(std::ceil(a.XMax())) / kCellSize);
    int y1 = std::min(rows - 1, static_cast<int>(std::ceil(a.YMax())) / kCellSize);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) cells[static_cast<std::size_t>(y) * columns + x] = 1;
    }
  }
  _region.clear();
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns;) {
      if (!cells[static_cast<std::size_t>(y) * columns + x]) {
        ++x;
        continue;
      }
      int start = x;
      while (x < columns && cells[static_cast<std::size_t>(y) * columns + x]) ++x;
      auto left = static_cast<float>(start * kCellSize), right = static_cast<float>(std::min(x * kCellSize, _width));
      auto bottom = static_cast<float>(y * kCellSize), top = static_cast<float>(std::min((y + 1) * kCellSize, _height));
      _region.insert(_region.end(), {left, bottom, left, top, right, top, left, bottom, right, top, right, bottom});
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_region.size() * sizeof(float)), _region.data(),
               GL_STATIC_DRAW);
}

void UiLayer::Composite() {
  _drawCalls = 0;
  if (_region.empty() || !_program.IsValid()) return;
  glViewport(0, 0, _width, _height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  glUniform2f(_program.Uniform("uScreen"), static_cast<float>(_width), static_cast<float>(_height));
  glUniform1i(_program.Uniform("uLayer"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_region.size() / 2));
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDisable(GL_BLEND);
  _drawCalls = 1;
}

} // namespace Corvel::Desktop
