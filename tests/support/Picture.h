#pragma once
// A PNG read back for checking what was drawn: pixels looked up by screen
// point (origin bottom-left, y up), and colour comparisons that ignore how
// much light fell on a surface; and running the real `zarvo` with a window
// that needs no display. Tests that include it link the stb library.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stb_image.h>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace ZarvoTest {

struct Rgb {
  double r, g, b;
  double Brightness() const { return r + g + b; }
};

class Picture {
public:
  bool Load(const std::string& file) {
    int channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &_width, &_height, &channels, 3);
    if (!data) return false;
    _pixels.assign(data, data + static_cast<std::size_t>(_width) * _height * 3);
    stbi_image_free(data);
    return true;
  }
  int Width() const { return _width; }
  int Height() const { return _height; }
  // A screen point (origin bottom-left, y up) as the PNG's pixel.
  Rgb At(Corvel::Vector2 screen) const {
    int x = static_cast<int>(std::floor(screen.x));
    int y = _height - 1 - static_cast<int>(std::floor(screen.y));
    std::size_t i = (static_cast<std::size_t>(y) * _width + x) * 3;
    return {_pixels[i] / 255.0, _pixels[i + 1] / 255.0, _pixels[i + 2] / 255.0};
  }
  bool Inside(Corvel::Vector2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x < _width && screen.y < _height;
  }

private:
  int _width = 0, _height = 0;
  std::vector<std::uint8_t> _pixels;
};

// Hue without brightness: light and shadow scale a colour, they do not turn it.
inline Rgb Chroma(Rgb c) {
  double sum = c.Brightness();
  return sum > 0 ? Rgb{c.r / sum, c.g / sum, c.b / sum} : Rgb{1 / 3.0, 1 / 3.0, 1 / 3.0};
}

inline double ChromaDistance(Rgb a, Rgb b) {
  Rgb ca = Chroma(a), cb = Chroma(b);
  return std::fabs(ca.r - cb.r) + std::fabs(ca.g - cb.g) + std::fabs(ca.b - cb.b);
}

inline Rgb ToRgb(Corvel::Color c) { return {c.r, c.g, c.b}; }

inline double Distance(Rgb a, Rgb b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

// Runs the built `zarvo` with `arguments`, its output into `logFile`, and a
// settings file beside the log, so a test never touches the user's own; the
// exit status. SDL's offscreen driver needs no display at all; Xvfb is the
// fallback.
inline int RunZarvo(const std::string& arguments, const std::string& logFile) {
  std::string zarvo = std::string(ZARVO_BINARY_DIR) + "/app/zarvo";
  std::string settings = (std::filesystem::path(logFile).parent_path() / "settings.json").string();
  std::string tail = " --settings '" + settings + "' " + arguments + " > '" + logFile + "' 2>&1";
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
