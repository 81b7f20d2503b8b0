/*
 * Adds an Image or a Text to the object that owns a rectangle, sets it up and returns it for
 * further changes.
 */
#include "blocks/editor/Pyx_UiBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pyx_UiBuild {

using namespace Corvel;

Image* Paint(RectTransform* rect, Color color) {
  // Every call adds a new component, and rect must not be null.
  auto* image = rect->Owner()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* Write(RectTransform* rect, const std::string& text, int size, Color color, TextAnchor alignment) {
  auto* label = rect->Owner()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

} // namespace Pyx_UiBuild
