/*
 * Gives the virtual destructor of the resource base class its body.
 */
#include "engine/resources/Resource.h"

namespace Corvel {

Resource::~Resource() = default;

} // namespace Corvel
