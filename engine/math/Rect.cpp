/*
 * Prints a rectangle as its min corner and size rather than as two corners.
 */
#include "engine/math/Rect.h"

#include <ostream>

namespace Corvel {

std::ostream& operator<<(std::ostream& os, Rect rect) {
  return os << "Rect(x " << rect.x << ", y " << rect.y << ", w " << rect.width << ", h "
            << rect.height << ')';
}

}  // namespace Corvel
