#pragma once
// SDL's keys as the engine's key codes. Letters and digits go by the key's
// meaning (SDL_Keycode), so a pupil's "A" is A on every keyboard layout;
// keys without a letter on them go by their place.
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace Corvel::Desktop {

// KeyCode::None for keys the engine does not know.
KeyCode ToKeyCode(SDL_Keycode key);

} // namespace Corvel::Desktop
