#pragma once
// Writes what was just drawn into the back buffer to a PNG file, the right
// way up and opaque, for tests and the README's pictures.
#include <string>

namespace Corvel::Desktop {

class Screenshot {
public:
  // False, after logging why, when the file could not be written.
  static bool WriteBackBuffer(const std::string& path, int width, int height);
};

} // namespace Corvel::Desktop
