/*
 * Combines the layers of a graphic's colour, finds the canvas it belongs to, and passes on
 * requests for a new layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Corvel {

Color Graphic::DrawColor() const {
  Color c = _color * _tint;
  // The fade scales alpha alone: 0.8 after tinting with a fade of 0.5 draws at 0.4.
  c.a *= _fadeAlpha;
  return c;
}

Canvas* Graphic::GetCanvas() const {
  for (SceneObject* o = Owner(); o; o = o->Parent()) {
    auto* rect = AsRectTransform(o->GetTransform());
    if (rect && rect->Parts().canvas) return rect->Parts().canvas;
  }
  return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

void Graphic::SetLayoutDirty() {
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

} // namespace Corvel
