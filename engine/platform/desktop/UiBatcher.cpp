/*
 * Collects textured quads between Begin and End, then uploads their vertices in one go and draws
 * them in the order they were added. Neighbouring quads that share a texture and clip join one
 * batch, and each batch becomes one indexed draw call. Alongside the vertices, Quad records the
 * area each quad touches and which areas are fully opaque. SameAsLast compares the current lists
 * with the copy made by KeepAsLast, so both must run after the quads are added and before the next
 * Begin empties them.
 */
#include "engine/platform/desktop/UiBatcher.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace Corvel::Desktop {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colour leaves the shader multiplied by its alpha, which End's blend function of GL_ONE and
// GL_ONE_MINUS_SRC_ALPHA relies on; change one and the other must follow.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  fragColor = vec4(c.rgb * c.a, c.a);
}
)";

std::uint8_t Channel(float value) {
  // Clamping first keeps values such as 1.2 from wrapping round in the byte; 0.5 becomes 127.5 and
  // rounds to 128.
  float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Scroll views clip whole pixels: the mask's edge rounded outwards.
void ApplyClip(const UiClip& clip) {
  if (!clip.on) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  auto x = static_cast<GLint>(std::floor(clip.rect.x));
  auto y = static_cast<GLint>(std::floor(clip.rect.y));
  // The far edge is rounded up before the start is subtracted: a clip from 10.4 to 20.2 starts at
  // 10 and is 21 - 10 = 11 pixels wide.
  auto w = static_cast<GLsizei>(std::ceil(clip.rect.XMax())) - x;
  auto h = static_cast<GLsizei>(std::ceil(clip.rect.YMax())) - y;
  // A negative size would make glScissor fail and leave the previous box in force; zero lets
  // nothing through.
  glScissor(x, y, w > 0 ? w : 0, h > 0 ? h : 0);
}

// A rotated quad is not its bounding box; upright ones (nearly all) are.
bool IsUpright(const std::array<Vector2, 4>& c) {
  // Expects corners running round the quad, with 0 and 1 sharing one side and 2 and 3 the other.
  // The comparison is exact, so a slight rotation, or a quarter turn, counts as not upright.
  return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
}

} // namespace

UiBatcher::UiBatcher() : _program("ui", kVertex, kFragment) {
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the colour bytes back to 0 to 1 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, r)));
  glGenBuffers(1, &_indexBuffer);
  // The vertex array remembers this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBindVertexArray(0);
}

UiBatcher::~UiBatcher() {
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void UiBatcher::Begin() {
  _vertices.clear();
  _batches.clear();
  _covered.clear();
  _solid.clear();
}

// memcmp may not be given the null data of an empty list (a world with no
// canvas), even for zero bytes.
bool UiBatcher::SameAsLast() const {
  return _batches == _lastBatches && _vertices.size() == _lastVertices.size() &&
         (_vertices.empty() || std::memcmp(_vertices.data(), _lastVertices.data(), _vertices.size() * sizeof(Vertex)) == 0);
}

void UiBatcher::KeepAsLast() {
  _lastVertices = _vertices;
  _lastBatches = _batches;
}

void UiBatcher::Quad(GLuint texture, const UiClip& clip, const std::array<Vector2, 4>& corners,
                     const std::array<Vector2, 4>& uvs, Color color, QuadFill fill) {
  if (color.a <= 0) return;
  // Only the last batch can be extended. Joining an earlier one with the same texture would draw
  // this quad beneath those added since.
  if (_batches.empty() || _batches.back().texture != texture || !(_batches.back().clip == clip)) {
    // The first quad is counted before this quad's vertices are appended: with 8 vertices stored,
    // the new batch starts at quad 2.
    _batches.push_back({texture, clip, _vertices.size() / 4, 0});
  }
  ++_batches.back().quadCount;
  Vector2 min = corners[0], max = corners[0];
  for (Vector2 c : corners) {
    min = Vector2::Min(min, c);
    max = Vector2::Max(max, c);
  }
  Rect area = Rect::FromMinMax(min, max);
  if (clip.on) {
    Vector2 lo = Vector2::Max(area.Min(), clip.rect.Min()), hi = Vector2::Min(area.Max(), clip.rect.Max());
    // Without overlap, lo passes hi: a quad spanning 0 to 10 under a clip from 20 to 30 gives 20
    // and 10. Raising hi to lo makes the area empty instead of negative.
    area = Rect::FromMinMax(lo, Vector2::Max(lo, hi));
  }
  _covered.push_back(area);
  std::uint8_t r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  // Opacity is judged on the rounded byte, so an alpha of 0.999 still counts as solid. The stored
  // area is already clipped.
  if (fill == QuadFill::Solid && a == 255 && IsUpright(corners)) _solid.push_back(area);
  for (std::size_t i = 0; i < 4; ++i) _vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a});
}

// Two triangles per quad over its four corners, made once for the most quads seen.
void UiBatcher::EnsureIndices(std::size_t quads) {
  if (quads <= _indexQuads) return;
  // Growing to double the need spares a rebuild for each extra quad: 10 quads make room for 1024,
  // and 1500 for 3000.
  std::size_t count = quads < 1024 ? 1024 : quads * 2;
  std::vector<std::uint32_t> indices;
  indices.reserve(count * 6);
  for (std::uint32_t q = 0; q < count; ++q) {
    std::uint32_t v = q * 4;
    // Both triangles share the diagonal from corner 0 to corner 2; quad 1 yields 4, 5, 6 and 4, 6,
    // 7.
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  _indexQuads = count;
}

void UiBatcher::End(int width, int height) {
  _drawCalls = 0;
  if (_batches.empty() || !_program.IsValid()) return;
  glBindVertexArray(_vertexArray);
  // Needs the vertex array bound first, since the index buffer binding belongs to whichever array
  // is current.
  EnsureIndices(_vertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  auto bytes = static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex));
  // Capacity counts vertices, not bytes, and never shrinks; smaller frames overwrite the front of
  // the existing buffer.
  if (_vertices.size() > _vertexCapacity) {
    glBufferData(GL_ARRAY_BUFFER, bytes, _vertices.data(), GL_STREAM_DRAW);
    _vertexCapacity = _vertices.size();
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, _vertices.data());
  }
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _program.Use();
  glUniform2f(_program.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(_program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : _batches) {
    ApplyClip(batch.clip);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // The offset is in bytes: a batch starting at quad 2 begins 2 × 6 × 4 = 48 bytes into the
    // index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   Offset(batch.firstQuad * 6 * sizeof(std::uint32_t)));
    ++_drawCalls;
  }
  // A scissor left on from the last batch would also clip later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
}

} // namespace Corvel::Desktop
