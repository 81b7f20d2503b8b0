#pragma once
// SDL's events as a real window delivers them, for tests above the engine
// that drive the real scenes through the desktop input layer without
// seeing SDL themselves. Keys go by SDL's key names ("Left Ctrl", "Z").
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/math/Vector2.h"
#include "engine/platform/desktop/SdlInput.h"

namespace ZarvoTest {

struct SdlKey {
  std::string name;
  bool down;
};

enum class SdlButton : int { Left = SDL_BUTTON_LEFT, Right = SDL_BUTTON_RIGHT };

inline void HandleKeys(Corvel::Desktop::SdlInput& input, const std::vector<SdlKey>& keys) {
  for (const SdlKey& key : keys) {
    SDL_Event e{};
    e.type = key.down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = SDL_GetKeyFromName(key.name.c_str());
    input.Handle(e);
  }
}

// Text typed, as the window sends it after the key that typed it.
inline void HandleText(Corvel::Desktop::SdlInput& input, const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  utf8.copy(e.text.text, sizeof(e.text.text) - 1);
  input.Handle(e);
}

// A press and its release at `at`, in screen pixels from the bottom-left of
// a window `height` pixels high drawn one pixel per point.
inline void HandleClick(Corvel::Desktop::SdlInput& input, SdlButton button, Corvel::Vector2 at, int height) {
  for (bool down : {true, false}) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(static_cast<float>(height) - at.y);
    input.Handle(e);
  }
}

} // namespace ZarvoTest
