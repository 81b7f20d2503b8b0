#pragma once
// Registers the cameras, lights, renderers and sky of the engine with the
// type registry, and the model and sky importers with the resource store.
// Safe to call repeatedly; RegisterEngineTypes calls it.
namespace Corvel {

void RegisterRenderTypes();

} // namespace Corvel
