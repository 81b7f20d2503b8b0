// Component::TypeName lives with the registry it asks, so the core does not
// depend on reflection headers.
#include "engine/core/Component.h"
#include "engine/reflection/TypeRegistry.h"

namespace Corvel {

std::string Component::TypeName() const { return TypeRegistry::Instance().TypeNameOf(*this); }

} // namespace Corvel
