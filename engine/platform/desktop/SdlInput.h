#pragma once
// Turns SDL's input events into the engine's input queue (engine/input):
// the mouse is the primary pointer (left, right, middle, wheel), each finger
// on a touch screen is a touch of its own with a small id (0 for the first
// finger down, 1 for the second…), keys go by name, typed text and the
// text an input method is composing (Korean syllables while they form) go
// to the focused input field. Positions become screen pixels from the
// bottom-left.
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/platform/desktop/ScreenMapping.h"

namespace Corvel::Desktop {

class SdlInput {
public:
  // `mapping` is read at every event, so it may change (window resizes).
  explicit SdlInput(const ScreenMapping& mapping) : _mapping(mapping) {}

  // True when the event was an input event (and is now queued).
  bool Handle(const SDL_Event& event);
  // The window lost focus: keys and buttons let go, as the engine expects.
  void ReleaseAll();

private:
  int FingerIndex(SDL_FingerID finger, bool begin);
  void ForgetFinger(SDL_FingerID finger);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);

  const ScreenMapping& _mapping;
  std::vector<std::pair<SDL_FingerID, int>> _fingers;
};

} // namespace Corvel::Desktop
