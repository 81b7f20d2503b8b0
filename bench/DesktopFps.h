#pragma once
// Frames per second of a world drawn in the desktop app's offscreen window:
// a warm-up, then a few seconds of frames stepped at 1/60 s, each ended with
// glFinish, since offscreen swaps do not wait for the drawing.
#include <chrono>

#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopApp.h"

namespace ZarvoBench {

// A 1280 × 720 window that draws as fast as it can, with no sound.
inline Corvel::Desktop::DesktopOptions UnpacedWindow() {
  Corvel::Desktop::DesktopOptions options;
  options.width = 1280;
  options.height = 720;
  options.vsync = false;
  options.frameCap = 0;
  options.audio = false;
  return options;
}

inline double MeasureFps(Corvel::Desktop::DesktopApp& app, Corvel::World& world, int warmUpFrames = 30,
                         double measureSeconds = 3.0) {
  for (int i = 0; i < warmUpFrames; ++i) {
    app.RunFrame(world, Corvel::World::kFixedFrameTime);
    app.FinishGpu();
  }
  int frames = 0;
  auto start = std::chrono::steady_clock::now();
  double seconds = 0;
  while (seconds < measureSeconds) {
    app.RunFrame(world, Corvel::World::kFixedFrameTime);
    app.FinishGpu();
    ++frames;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return frames / seconds;
}

} // namespace ZarvoBench
