#pragma once
// The frame's drawing, in the order the picture is built: the 3D world of
// every camera first, then the canvases on top. It is what the world calls
// in its render phase. The UI layer is brought up to date before the 3D
// pass, which then skips what solid panels will hide.
#include <memory>

#include "engine/platform/desktop/SceneRenderer.h"
#include "engine/platform/desktop/UiRenderer.h"

namespace Corvel::Desktop {

class DesktopRenderer {
public:
  DesktopRenderer();
  ~DesktopRenderer();

  void Draw(int width, int height);
  // Draw calls of the last frame: the batching figure.
  int DrawCalls() const;
  SceneRenderer& Scene() { return *_scene; }
  UiRenderer& Ui() { return *_ui; }

private:
  std::unique_ptr<SceneRenderer> _scene;
  std::unique_ptr<UiRenderer> _ui;
};

} // namespace Corvel::Desktop
