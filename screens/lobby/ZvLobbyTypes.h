#pragma once
// The lobby's component types for layouts: the scene, the window with its
// popup records and handlers, and the level popup's star rows. Registers the
// game's types first. Safe to call more than once.
namespace Halvorn::Zarvo {

void RegisterLobbyTypes();

} // namespace Halvorn::Zarvo
