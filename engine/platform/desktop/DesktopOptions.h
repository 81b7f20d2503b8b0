#pragma once
// How the desktop app opens: what the command line (and later the settings
// file) decide before the window exists.
#include <string>

namespace Corvel::Desktop {

struct DesktopOptions {
  std::string title = "Zarvo";
  // The window's size in screen points; high-DPI screens draw more pixels.
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  // Waits for the display between frames; where that is unavailable the
  // frame cap holds the pace instead.
  bool vsync = true;
  // Frames per second at most when vsync does not pace; 0 runs unpaced.
  int frameCap = 60;
  // When set, renders `frames` frames, writes the last one to this PNG and
  // quits. Frames are then stepped with the fixed frame time, so the picture
  // is the same on every machine.
  std::string screenshotPath;
  // Frames to run before quitting; 0 runs until the window closes.
  int frames = 0;
  // Audio through OpenAL; off for benchmarks and picture-only runs.
  bool audio = true;
};

} // namespace Corvel::Desktop
