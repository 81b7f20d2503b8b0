#pragma once
// Registers the main-game window with the type registry (and the game's
// types beneath it), so the scene's window template can name it.
namespace Halvorn::Zarvo {

void RegisterGameWindowTypes();

} // namespace Halvorn::Zarvo
