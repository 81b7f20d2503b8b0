#pragma once
// Registers the engine's own component types. Safe to call repeatedly; the
// registry calls it on first use.
namespace Corvel {

void RegisterEngineTypes();

} // namespace Corvel
