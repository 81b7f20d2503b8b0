#pragma once
// A key pressed in one frame and let go in the next, through Input as the
// desktop feeds it, with `held` (a modifier) down around it.
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace ZarvoTest {

inline void PressKey(Corvel::World& world, Corvel::KeyCode key, Corvel::KeyCode held = Corvel::KeyCode::None) {
  if (held != Corvel::KeyCode::None) Corvel::Input::QueueKey(held, true);
  Corvel::Input::QueueKey(key, true);
  world.Step();
  Corvel::Input::QueueKey(key, false);
  if (held != Corvel::KeyCode::None) Corvel::Input::QueueKey(held, false);
  world.Step();
}

} // namespace ZarvoTest
