#pragma once
// Registers the component types of the framework's core (object base,
// scenes, scheduler, event timer) with the engine's type registry, so that
// layouts and templates can hold them and their authored fields. Safe to call
// more than once; the application calls it at start-up, before loading any
// layout.
namespace Halvorn {

void RegisterFrameworkTypes();

} // namespace Halvorn
