#pragma once
// For the screenshot tests. Those that draw the game in this process get
// SDL's offscreen driver, the PNG's place in the build folder's screenshots/
// (an old one removed first), and window options that draw a few frames with
// no sound and no frame cap and then write the picture. Those that run one
// of our programs to draw get RunShot: the program run once for the suite,
// its picture read back and kept in screenshots/ to be looked at.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/desktop/DesktopOptions.h"
#include "support/Picture.h"

namespace ZarvoTest {

inline std::filesystem::path ScreenshotFolder() {
  const std::filesystem::path folder = std::filesystem::path(ZARVO_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::string ScreenshotFile(const std::string& name) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string png = (ScreenshotFolder() / name).string();
  std::filesystem::remove(png);
  return png;
}

// A silent offscreen window that draws as fast as it can.
inline Corvel::Desktop::DesktopOptions OffscreenWindowOptions(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Corvel::Desktop::DesktopOptions options;
  options.width = width;
  options.height = height;
  options.audio = false;
  options.vsync = false;
  options.frameCap = 0;
  return options;
}

inline Corvel::Desktop::DesktopOptions ScreenshotOptions(int width, int height, const std::string& png) {
  Corvel::Desktop::DesktopOptions options = OffscreenWindowOptions(width, height);
  options.frames = 10;
  options.screenshotPath = png;
  return options;
}

// What a drawing program left: its exit status, what it printed, and the
// picture, read back when it exited with 0.
struct ShotRun {
  int status = -1;
  std::string output;
  Picture picture;
  bool loaded = false;
  std::string png;  // the kept picture's name, for a look by eye
};

// Runs `draw(png, log)` once: a command that writes its picture to `png` and
// its output to `log` and returns its exit status. Tests run side by side,
// one process each, so every process draws in a scratch folder of its own
// (where RunZarvo's settings file lands too) and only a finished picture
// takes the shared name `name`.png; no test reads a half-written file.
template <class Draw>
ShotRun RunShot(const std::string& name, Draw&& draw) {
  const std::filesystem::path folder = ScreenshotFolder();
  const std::filesystem::path scratch = folder / (name + "." + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const std::string png = (scratch / (name + ".png")).string();
  const std::string log = (scratch / (name + ".log")).string();
  ShotRun run;
  run.status = draw(png, log);
  run.output = ReadAll(log);
  run.loaded = run.status == 0 && run.picture.Load(png);
  run.png = (folder / (name + ".png")).string();
  std::error_code ignored;
  if (run.loaded) std::filesystem::rename(png, run.png, ignored);
  std::filesystem::remove_all(scratch, ignored);
  return run;
}

} // namespace ZarvoTest
