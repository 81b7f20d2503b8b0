/*
 * Writes a ray to a stream as its origin followed by its direction.
 */
#include "engine/render/Ray.h"

#include <ostream>

namespace Corvel {

std::ostream& operator<<(std::ostream& os, const Ray& ray) {
  return os << "Ray(origin " << ray.origin << ", direction " << ray.direction << ')';
}

} // namespace Corvel
