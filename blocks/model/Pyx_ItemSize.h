#pragma once
// The size of a header item: its rectangle's size, nothing for an object
// without a rectangle.
#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}

namespace Pyx_ItemSize {

Corvel::Vector2 Of(const Corvel::Transform* transform);
// Sets a rectangle's size whatever its anchors; nothing without one.
void Set(Corvel::Transform* transform, Corvel::Vector2 size);
// A label's rectangle grown to its text, so that a label grows with the
// pupil's text size. The size it was given from outside (the template's, or
// one set since) is the least it keeps, so it shrinks back no further.
class LabelSize {
public:
  // The size now; a label without a text keeps its rectangle.
  Corvel::Vector2 Fit(Corvel::Transform* transform);

private:
  Corvel::Vector2 _least{-1, -1};
  Corvel::Vector2 _set{-1, -1};  // what Fit set last
};

} // namespace Pyx_ItemSize
