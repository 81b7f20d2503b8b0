#pragma once
// For the screenshot tests: running the real `zarvo` with a window that
// needs no display, its output kept in a log file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ZarvoTest {

// Runs the built `zarvo` with `arguments`, its output into `logFile`; the
// exit status. SDL's offscreen driver needs no display at all; Xvfb is the
// fallback.
inline int RunZarvo(const std::string& arguments, const std::string& logFile) {
  std::string zarvo = std::string(ZARVO_BINARY_DIR) + "/app/zarvo";
  std::string tail = " " + arguments + " > '" + logFile + "' 2>&1";
  int status = std::system(("SDL_VIDEODRIVER=offscreen '" + zarvo + "'" + tail).c_str());
  if (status != 0) status = std::system(("xvfb-run -a -s '-screen 0 1280x720x24' '" + zarvo + "'" + tail).c_str());
  return status;
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

} // namespace ZarvoTest
