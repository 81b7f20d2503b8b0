#include "engine/platform/desktop/DesktopRenderer.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Corvel::Desktop {

DesktopRenderer::DesktopRenderer() : _scene(std::make_unique<SceneRenderer>()), _ui(std::make_unique<UiRenderer>()) {}

DesktopRenderer::~DesktopRenderer() = default;

namespace {

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
}

Rect Intersection(const Rect& a, const Rect& b) {
  Rect both = Rect::FromMinMax({std::max(a.x, b.x), std::max(a.y, b.y)}, {std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax())});
  return both.width > 0 && both.height > 0 ? both : Rect{};
}

} // namespace

// Both halves are asked, so that each keeps its own record of the last
// frame whichever of them changed.
bool DesktopRenderer::Draw(int width, int height, Redraw redraw, int backBufferAge) {
  _ui->Prepare(World::Current(), width, height);
  bool sceneChanged = _scene->Changed(width, height);
  _changedLittle = false;
  if (redraw == Redraw::WhenChanged && !sceneChanged && !_ui->Changed()) return false;
  std::optional<Rect> area;
  if (redraw == Redraw::WhenChanged && !_ui->Changed()) area = _scene->ChangedArea(width, height);
  std::optional<Rect> drawn = area;
  // A buffer one frame behind lacks the last frame's change as well.
  if (area && backBufferAge == 2 && _lastArea) drawn = Union(*area, *_lastArea);
  else if (backBufferAge != 1) drawn.reset();
  _lastArea = area;
  _changedLittle = area.has_value();
  if (drawn) DrawArea(width, height, *drawn);
  else DrawWhole(width, height);
  return true;
}

void DesktopRenderer::DrawWhole(int width, int height) {
  _scene->Draw(width, height, _ui->SeeThrough(width, height));
  _ui->Composite();
}

// The rest of the screen already shows this frame: the board is drawn only
// inside `area` and where no solid panel hides it, then the panels over it.
void DesktopRenderer::DrawArea(int width, int height, const Rect& area) {
  _scene->Draw(width, height, Intersection(area, _ui->SeeThrough(width, height)));
  _ui->Composite(area);
}

int DesktopRenderer::DrawCalls() const { return _scene->DrawCalls() + _ui->DrawCalls(); }

} // namespace Corvel::Desktop
