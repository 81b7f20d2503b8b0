#pragma once
// The canvases drawn once into a texture of their own and laid over each
// frame's 3D picture. Menus and panels stand still most of the time while
// the board turns behind them; redrawing their quads every frame costs a
// software rasterizer more than the whole board does. The UI renderer draws
// into the layer only when the frame's quads differ from the last ones, and
// the layer is laid over the screen only where quads are, in cells of
// kCellSize pixels. The layer holds premultiplied colour, so it blends the
// same as drawing straight onto the screen. Cells that solid quads fill
// wholly hide the 3D picture: the layer tells where the rest lies, so the
// board is drawn only where it can be seen.
#include <cstdint>
#include <optional>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/Rect.h"
#include "engine/platform/desktop/GlProgram.h"

namespace Corvel::Desktop {

class UiLayer {
public:
  static constexpr int kCellSize = 16;

  UiLayer();
  ~UiLayer();
  UiLayer(const UiLayer&) = delete;
  UiLayer& operator=(const UiLayer&) = delete;

  // Binds the layer, sized to the screen and cleared, as the target of the
  // quads that follow; End goes back to the screen.
  void Begin(int width, int height);
  void End();
  // Where the layer has something: the screen rectangles of its quads, and
  // those painted wholly at full opacity.
  void SetCovered(const std::vector<Rect>& areas, const std::vector<Rect>& solid);
  // The smallest screen rectangle holding every pixel the layer does not
  // hide; empty when it hides the whole screen.
  Rect SeeThrough() const { return _seeThrough; }
  bool Matches(int width, int height) const { return _texture && width == _width && height == _height; }

  // Blends the layer's covered cells over the screen, or over the part of
  // it `within` when only that part was drawn again.
  void Composite(std::optional<Rect> within = std::nullopt);
  int DrawCalls() const { return _drawCalls; }

private:
  GlProgram _program;
  GLuint _framebuffer = 0;
  GLuint _texture = 0;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  int _width = 0;
  int _height = 0;
  enum class Cell : std::uint8_t { Empty, Blended, Solid };

  GLsizei _solidVertices = 0;  // the runs of solid cells come first in the buffer,
  GLsizei _blendedVertices = 0;  // then those of the other covered cells
  Rect _seeThrough;
  int _drawCalls = 0;
};

} // namespace Corvel::Desktop
