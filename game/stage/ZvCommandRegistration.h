#pragma once
// The component types of the stage's actors and controls: the command and
// sensor blocks, the monsters and the projectile, and the stage camera,
// with their serialised fields. Called by RegisterGameTypes.
namespace Corvel {
class TypeRegistry;
}

namespace Halvorn::Zarvo {

void RegisterCommandTypes(Corvel::TypeRegistry& registry);

} // namespace Halvorn::Zarvo
