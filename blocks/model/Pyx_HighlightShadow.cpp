#include "blocks/model/Pyx_HighlightShadow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"

namespace Pyx_HighlightShadow {

namespace {

const Corvel::Color kColor{0.0f, 1.0f, 0.0f, 1.0f};
const Corvel::Vector2 kOffset{-6.0f, -6.0f};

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
