/*
 * Works out a canvas's scale from the screen size and has the canvas apply it. Every setter, and
 * enabling or disabling, ends in RefreshCanvas; the canvas then calls back into ScaleFor, so a
 * setter must store its value first.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Corvel {

void CanvasScaler::SetUiScaleMode(CanvasScaleMode mode) {
  _mode = mode;
  RefreshCanvas();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // Both sides are at least 1 because ScaleFor divides by them.
  _referenceResolution = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
  RefreshCanvas();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode mode) {
  _matchMode = mode;
  RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _match = Mathf::Clamp01(match);
  RefreshCanvas();
}

void CanvasScaler::SetScaleFactor(float factor) {
  _scaleFactor = factor > 0.0f ? factor : 1.0f;
  RefreshCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (_mode == CanvasScaleMode::ConstantPixelSize) return _scaleFactor;
  float byWidth = screen.x / _referenceResolution.x;
  float byHeight = screen.y / _referenceResolution.y;
  switch (_matchMode) {
    case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give
  // 1, where a plain average gives 1.25.
  float logScale = Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), _match);
  return std::exp2(logScale);
}

void CanvasScaler::OnEnable() {
  UiBehaviour::OnEnable();
  RefreshCanvas();
}

void CanvasScaler::OnDisable() {
  UiBehaviour::OnDisable();
  RefreshCanvas();
}

void CanvasScaler::RefreshCanvas() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->RefreshScreenRect();
}

} // namespace Corvel
