#pragma once
// Registers the window manager, the window base, the message box, the
// loading window and its bar with the engine's type registry, so window
// templates can hold them, their authored fields and their button methods.
// Safe to call more than once.
namespace Halvorn {

void RegisterWindowTypes();

} // namespace Halvorn
