#pragma once
// Small steps for building the editor's panels in code on the reference
// canvas: rectangles placed from their parent's top-left corner or
// stretched over it, painted, and labelled.
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/RectBuild.h"
#include "engine/ui/TextAnchor.h"

namespace Corvel {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Corvel

namespace Pyx_UiBuild {

// The engine's rectangles: from the parent's top-left corner, or over it.
using Corvel::Fill;
using Corvel::TopLeft;
Corvel::Image* Paint(Corvel::RectTransform* rect, Corvel::Color color);
// A label that lets pointer presses through to what lies under it.
Corvel::Text* Write(Corvel::RectTransform* rect, const std::string& text, int size, Corvel::Color color,
                    Corvel::TextAnchor alignment);

} // namespace Pyx_UiBuild
