#include "blocks/editor/Pyx_UiBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pyx_UiBuild {

using namespace Corvel;

RectTransform* TopLeft(const std::string& name, SceneObject* parent, float x, float y, float w, float h) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({w, h});
  rect->SetAnchoredPosition({x, -y});
  return rect;
}

RectTransform* Fill(const std::string& name, SceneObject* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

Image* Paint(RectTransform* rect, Color color) {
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
