#pragma once
// Small steps for building the editor's panels in code on the reference
// canvas: rectangles placed from their parent's top-left corner or
// stretched over it, painted, and labelled.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace Corvel {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Corvel

namespace Pyx_UiBuild {

// `x` right and `y` down from the parent's top-left corner.
Corvel::RectTransform* TopLeft(const std::string& name, Corvel::SceneObject* parent, float x, float y, float w, float h);
Corvel::RectTransform* Fill(const std::string& name, Corvel::SceneObject* parent);
Corvel::Image* Paint(Corvel::RectTransform* rect, Corvel::Color color);
// A label that lets pointer presses through to what lies under it.
Corvel::Text* Write(Corvel::RectTransform* rect, const std::string& text, int size, Corvel::Color color,
                    Corvel::TextAnchor alignment);

} // namespace Pyx_UiBuild
