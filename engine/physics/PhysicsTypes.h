#pragma once
// Registers the colliders with the type registry, so templates carry them
// (centre, radius, height, direction, size, trigger flag). Called from
// RegisterEngineTypes; safe to call more than once.
namespace Corvel {

void RegisterPhysicsTypes();

} // namespace Corvel
