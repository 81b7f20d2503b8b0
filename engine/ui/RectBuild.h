#pragma once
// Rectangles made in code on a reference canvas, for panels built without a
// layout template (the editor's, the demo's): hung from the parent's
// top-left corner the way a page is read, or stretched over the parent.
#include <string>

namespace Corvel {

class RectTransform;
class SceneObject;

// `x` right and `y` down from the parent's top-left corner, `w` by `h`, all
// in canvas units; the pivot is the own top-left corner, so a later size
// change grows the rectangle right and down.
RectTransform* TopLeft(const std::string& name, SceneObject* parent, float x, float y, float w, float h);
// Over the whole parent, `inset` in from each edge.
RectTransform* Fill(const std::string& name, SceneObject* parent, float inset = 0);

} // namespace Corvel
