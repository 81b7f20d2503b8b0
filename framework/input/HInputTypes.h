#pragma once
// Registers the input system, the head-up displays, their groups and
// manager, list items and the spinner with the engine's type registry, so
// scene layouts and display templates can hold them. Safe to call again.
namespace Halvorn {

void RegisterInputTypes();

} // namespace Halvorn
