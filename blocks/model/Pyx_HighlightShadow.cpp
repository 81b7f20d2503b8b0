#include "blocks/model/Pyx_HighlightShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

namespace Pyx_HighlightShadow {

namespace {

// A deep green, so that the mark stands out from the light canvas by its
// lightness too (a pupil who cannot tell green from red still sees a dark
// band), and wide enough to see as a shape: the block seems lifted off the
// canvas, unlike the thin ring of the selection all around a block.
const Corvel::Color kColor{0.1f, 0.45f, 0.16f, 1.0f};
const Corvel::Vector2 kOffset{-10.0f, -10.0f};

} // namespace

Corvel::Shadow* GetOrCreate(Corvel::SceneObject& object) {
  // An outline is a shadow too, but it is an input's snap highlight, not this.
  Corvel::Shadow* shadow = nullptr;
  for (Corvel::Shadow* s : object.GetComponents<Corvel::Shadow>()) {
    if (!dynamic_cast<Corvel::Outline*>(s)) {
      shadow = s;
      break;
    }
  }
  if (!shadow) shadow = object.AddComponent<Corvel::Shadow>();
  shadow->SetEffectColor(kColor);
  shadow->SetEffectDistance(kOffset);
  return shadow;
}

} // namespace Pyx_HighlightShadow
