/*
 * Draws a frame through two renderers: the UI is prepared first, the scene is drawn with what the
 * UI reports as see-through, and the UI is then composited.
 */
#include "engine/platform/desktop/DesktopRenderer.h"

#include "engine/core/World.h"

namespace Corvel::Desktop {

DesktopRenderer::DesktopRenderer() : _scene(std::make_unique<SceneRenderer>()), _ui(std::make_unique<UiRenderer>()) {}

DesktopRenderer::~DesktopRenderer() = default;

void DesktopRenderer::Draw(int width, int height) {
  _ui->Prepare(World::Current(), width, height);
  _scene->Draw(width, height, _ui->SeeThrough(width, height));
  _ui->Composite();
}

int DesktopRenderer::DrawCalls() const { return _scene->DrawCalls() + _ui->DrawCalls(); }

} // namespace Corvel::Desktop
