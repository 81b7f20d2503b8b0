#pragma once
// The frame's drawing, in the order the picture is built: the 3D world of
// every camera first, then the canvases on top. It is what the world calls
// in its render phase. The UI layer is brought up to date before the 3D
// pass, which then skips what solid panels will hide.
#include <memory>
#include <optional>

#include "engine/platform/desktop/SceneRenderer.h"
#include "engine/platform/desktop/UiRenderer.h"

namespace Corvel::Desktop {

// WhenChanged leaves the screen as it is when the frame would draw the very
// picture drawn last: a screen where nothing moves costs no drawing at all.
// Where only a few meshes moved (a dinosaur breathing on its tile) and the
// back buffer still holds a recent frame (BufferAge.h), it draws only
// around them.
enum class Redraw : int { Always = 0, WhenChanged = 1 };

class DesktopRenderer {
public:
  DesktopRenderer();
  ~DesktopRenderer();

  // True when it drew; then the frame wants a swap. `backBufferAge` is
  // BackBufferAge() of the screen drawn into, 0 when not known.
  bool Draw(int width, int height, Redraw redraw = Redraw::Always, int backBufferAge = 0);
  // Whether the last Draw's change was small (a few meshes moved), whether
  // it could be drawn in part or the buffer made it draw whole.
  bool ChangedLittle() const { return _changedLittle; }
  // Draw calls of the last frame: the batching figure.
  int DrawCalls() const;
  SceneRenderer& Scene() { return *_scene; }
  UiRenderer& Ui() { return *_ui; }

private:
  void DrawWhole(int width, int height);
  void DrawArea(int width, int height, const Rect& area);

  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<UiRenderer> _ui;
  // What the last frame drew in part only; none after a whole frame.
  std::optional<Rect> _lastArea;
  bool _changedLittle = false;
};

} // namespace Corvel::Desktop
