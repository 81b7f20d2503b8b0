#pragma once
// Steps frames of 1/60 s until `done` holds, for tests whose answer comes
// from another thread (a real server on loopback). The frame budget and the
// wall-clock guard only keep a broken test from hanging; tests assert on
// results, never on how long they took.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace ZarvoTest {

// The number of frames stepped, or -1 when `done` never held.
inline long StepUntil(Corvel::World& world, const std::function<bool()>& done, long maxFrames = 1'000'000'000,
                      std::chrono::seconds guard = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + guard;
  for (long frames = 0; frames < maxFrames; ++frames) {
    if (done()) return frames;
    if (std::chrono::steady_clock::now() > deadline) return -1;
    world.Step();
    // The transfer thread needs the core now and then.
    if (world.MainThread().Empty()) std::this_thread::yield();
  }
  return done() ? maxFrames : -1;
}

} // namespace ZarvoTest
