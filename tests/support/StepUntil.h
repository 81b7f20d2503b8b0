#pragma once
// Steps frames of 1/60 s until `done` holds, for tests whose answer comes
// from another thread (a real server on loopback). While a transfer is out
// and nothing has come back yet, it waits for the transfer thread instead
// of stepping, so game time moves as if answers took no time and tests can
// assert on frame counts and game time. The wall-clock guard only keeps a
// broken test from hanging; tests assert on results, never on durations.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"
#include "engine/http/Http.h"

namespace ZarvoTest {

// The number of frames stepped, or -1 when `done` never held.
inline long StepUntil(Corvel::World& world, const std::function<bool()>& done,
                      std::chrono::seconds guard = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  long frames = 0;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    if (Corvel::Http::Pending() > 0 && world.MainThread().Empty()) {
      std::this_thread::yield();
      continue;
    }
    world.Step();
    ++frames;
  }
  return frames;
}

} // namespace ZarvoTest
