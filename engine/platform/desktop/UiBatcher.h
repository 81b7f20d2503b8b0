#pragma once
// Collects the frame's UI quads in drawing order and draws them in as few
// calls as the order allows: consecutive quads with the same texture and
// clip rectangle share one draw. Since plain colour, text, carets and
// selections all come from the glyph atlas, a screen of buttons and labels
// is a handful of draws; pictures and scroll-view clips start new ones.
// Colours come out premultiplied by alpha, so the quads blend the same onto
// the screen and into the UI layer (UiLayer.h).
#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/desktop/GlProgram.h"

namespace Corvel::Desktop {

// Whether a quad's texture is fully opaque where the quad samples it (the
// atlas's white texel is): such a quad in full colour hides what lies under it.
enum class QuadFill : std::uint8_t { MayShowThrough, Solid };

struct UiClip {
  bool on = false;
  Rect rect;
  bool operator==(const UiClip&) const = default;
};

class UiBatcher {
public:
  UiBatcher();
  ~UiBatcher();
  UiBatcher(const UiBatcher&) = delete;
  UiBatcher& operator=(const UiBatcher&) = delete;

  void Begin();
  // Corners and texture coordinates bottom-left, top-left, top-right, bottom-right.
  void Quad(GLuint texture, const UiClip& clip, const std::array<Vector2, 4>& corners,
            const std::array<Vector2, 4>& uvs, Color color, QuadFill fill);
  // Draws everything added since Begin onto a `width` × `height` screen.
  void End(int width, int height);
  int DrawCalls() const { return _drawCalls; }
  std::size_t QuadCount() const { return _vertices.size() / 4; }
  // The screen rectangle of every quad, clipped.
  const std::vector<Rect>& CoveredAreas() const { return _covered; }
  // The screen rectangles whose every pixel some quad paints in full
  // opacity: nothing drawn before the UI shows there.
  const std::vector<Rect>& SolidAreas() const { return _solid; }
  // The quads since Begin are exactly those of the last KeepAsLast.
  bool SameAsLast() const;
  void KeepAsLast();

private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
  };
  struct Batch {
    GLuint texture;
    UiClip clip;
    std::size_t firstQuad;
    std::size_t quadCount;
    bool operator==(const Batch&) const = default;
  };
  void EnsureIndices(std::size_t quads);

  GlProgram _program;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  std::size_t _indexQuads = 0;
  std::size_t _vertexCapacity = 0;
  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<Rect> _covered;
  std::vector<Rect> _solid;
  std::vector<Vertex> _lastVertices;
  std::vector<Batch> _lastBatches;
  int _drawCalls = 0;
};

} // namespace Corvel::Desktop
