#pragma once
// For the screenshot tests that draw the game in this process: SDL's
// offscreen driver, the PNG's place in the build folder's screenshots/ (an
// old one removed first), and window options that draw a few frames with no
// sound and no frame cap and then write the picture.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/desktop/DesktopOptions.h"

namespace ZarvoTest {

inline std::string ScreenshotFile(const std::string& name) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path folder = std::filesystem::path(ZARVO_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  const std::string png = (folder / name).string();
  std::filesystem::remove(png);
  return png;
}

inline Corvel::Desktop::DesktopOptions ScreenshotOptions(int width, int height, const std::string& png) {
  Corvel::Desktop::DesktopOptions options;
  options.width = width;
  options.height = height;
  options.frames = 10;
  options.screenshotPath = png;
  options.audio = false;
  options.vsync = false;
  options.frameCap = 0;
  return options;
}

} // namespace ZarvoTest
