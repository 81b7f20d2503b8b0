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

} // namespace Pyx_ItemSize
