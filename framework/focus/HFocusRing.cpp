/*
 * Builds a dashed rectangular border out of pooled images under one canvas. Show works out the
 * outer rectangle and lays four sides through Side, which takes each piece from Dash; Dash adds to
 * the pool when an index is past its end. New dashes are parented to the canvas, so it has to
 * exist before a side is laid.
 */
#include "framework/focus/HFocusRing.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Halvorn {

float HFocusRing::Thickness() const {
  const float height = Corvel::Screen::Size().y;
  // A height of 1080 gives 6 pixels and 540 gives 3; 360 would give 2 and is held at 3. A height
  // of zero counts as scale 1.
  return std::max(kMinThickness, kThickness * (height > 0 ? height / 1080.0f : 1.0f));
}

void HFocusRing::MakeCanvas() {
  Corvel::RectTransform* root = Corvel::RectTransform::Create("FocusRing");
  auto* canvas = root->Owner()->AddComponent<Corvel::Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  canvas->SetScaleFactor(1);
  _canvas = root->Owner();
}

Corvel::Image* HFocusRing::Dash(std::size_t index) {
  while (_dashes.size() <= index) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create("Dash", _canvas.Get());
    // With anchors and pivot at the bottom-left, the anchored position is the dash's own
    // lower-left corner, as Side assumes.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    auto* image = rect->Owner()->AddComponent<Corvel::Image>();
    image->SetRaycastTarget(false);
    _dashes.emplace_back(image);
  }
  return _dashes[index].Get();
}

// One side from (x, y), bottom-left first, in dashes of kDash; the colours
// alternate along the whole ring. Returns the next dash's index.
std::size_t HFocusRing::Side(std::size_t next, float x, float y, float length, bool across) {
  const float thickness = Thickness();
  for (float at = 0; at < length; at += kDash, ++next) {
    // The last dash is cut to fit: a length of 100 takes five dashes of 18 and one of 10.
    const float run = std::min(kDash, length - at);
    Corvel::Image* dash = Dash(next);
    auto* rect = static_cast<Corvel::RectTransform*>(dash->Owner()->GetTransform());
    rect->SetAnchoredPosition(across ? Corvel::Vector2{x + at, y} : Corvel::Vector2{x, y + at});
    rect->SetSizeDelta(across ? Corvel::Vector2{run, thickness} : Corvel::Vector2{thickness, run});
    dash->SetColor(next % 2 == 0 ? kDark : kLight);
    dash->Owner()->SetActive(true);
  }
  return next;
}

void HFocusRing::Show(const Corvel::Rect& screenRect) {
  if (!_canvas) {
    _dashes.clear();
    MakeCanvas();
  }
  const float thickness = Thickness();
  const float out = kGap + thickness;
  const Corvel::Rect outer{screenRect.x - out, screenRect.y - out, screenRect.width + 2 * out,
                           screenRect.height + 2 * out};
  // DrawRing calls this every frame while the ring shows, so an unchanged rectangle returns before
  // the dashes are touched.
  if (_shown && outer.x == _outer.x && outer.y == _outer.y && outer.width == _outer.width &&
      outer.height == _outer.height) {
    return;
  }
  _outer = outer;
  _shown = true;
  _canvas->SetActive(true);
  std::size_t next = Side(0, outer.x, outer.y, outer.width, true);
  // The upright sides start one thickness up and lose two in length, because the horizontal sides
  // already cover the corners.
  next = Side(next, outer.XMax() - thickness, outer.y + thickness, outer.height - 2 * thickness, false);
  next = Side(next, outer.x, outer.YMax() - thickness, outer.width, true);
  next = Side(next, outer.x, outer.y + thickness, outer.height - 2 * thickness, false);
  // A smaller ring needs fewer dashes; those left from a larger one are switched off and kept for
  // reuse.
  for (std::size_t i = next; i < _dashes.size(); ++i) {
    if (Corvel::Image* dash = _dashes[i].Get()) dash->Owner()->SetActive(false);
  }
}

void HFocusRing::Hide() {
  _shown = false;
  if (_canvas) _canvas->SetActive(false);
}

bool HFocusRing::Shown() const { return _shown && _canvas && _canvas->ActiveInHierarchy(); }

} // namespace Halvorn
