/*
 * Stores a new text scale in the shared font library, then has every label, inactive ones
 * included, react; an unchanged factor costs nothing.
 */
#include "engine/ui/TextScale.h"

#include "engine/core/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"

namespace Corvel {

void ApplyTextScale(World& world, float factor) {
  FontLibrary& library = FontLibrary::Instance();
  if (factor == library.TextScale()) return;
  library.SetTextScale(factor);
  for (Text* text : world.FindObjectsOfType<Text>(IncludeInactive::Yes)) text->TextScaleChanged();
}

} // namespace Corvel
