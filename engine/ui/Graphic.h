#pragma once
// Base of everything a canvas draws (pictures and text). A graphic has a
// colour and says whether it takes ray casts. Selectables tint it by state
// and toggles fade it; both multiply into the drawn colour without touching
// the colour set by the layout, so switching states never loses it.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class Canvas;

class Graphic : public UiBehaviour {
public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }

  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  float FadeAlpha() const { return _fadeAlpha; }
  void SetFadeAlpha(float alpha) { _fadeAlpha = alpha; }
  // Colour times tint, with the fade in the alpha; canvas groups come on top.
  Color DrawColor() const;

  // The nearest enabled canvas on this object or above it.
  Canvas* GetCanvas() const;

  // Whether a screen point inside the rectangle counts as a hit.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

protected:
  // The graphic's preferred size changed: its layout group must look again.
  void SetLayoutDirty();

  Color _color = Color::White();

private:
  bool _raycastTarget = true;
  Color _tint = Color::White();
  float _fadeAlpha = 1.0f;
};

} // namespace Corvel
