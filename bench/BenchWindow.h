#pragma once
// The window the drawing benchmarks measure: 1280 × 720, unpaced (no vsync,
// no frame cap) and silent, so a figure counts drawing work only.
#include "engine/platform/desktop/DesktopOptions.h"

namespace ZarvoBench {

inline Corvel::Desktop::DesktopOptions BenchWindowOptions() {
  Corvel::Desktop::DesktopOptions options;
  options.width = 1280;
  options.height = 720;
  options.vsync = false;
  options.frameCap = 0;
  options.audio = false;
  return options;
}

} // namespace ZarvoBench
