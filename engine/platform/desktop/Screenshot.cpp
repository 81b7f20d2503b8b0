/*
 * Copies the back buffer into memory as four bytes per pixel, reverses the row order, sets each
 * alpha byte to 255 and hands the result to stb_image_write. The GL context must be current, and
 * the call belongs before the buffer swap, because a swap leaves the back buffer's contents
 * undefined.
 */
#include "engine/platform/desktop/Screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/log/Log.h"

namespace Corvel::Desktop {

bool Screenshot::WriteBackBuffer(const std::string& path, int width, int height) {
  auto rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
  // Rows arrive without padding, exactly rowBytes apart as the copy below assumes. The setting is
  // context state and stays at 1 afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows run bottom up, PNG's top down.
  std::vector<std::uint8_t> flipped(pixels.size());
  // With a height of 3, output row 0 takes source row 2, row 1 takes row 1 and row 2 takes row 0.
  for (int row = 0; row < height; ++row) {
    std::memcpy(&flipped[static_cast<std::size_t>(row) * rowBytes],
                &pixels[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes);
  }
  // Blending leaves the framebuffer's alpha meaningless; the picture is opaque.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(rowBytes))) {
    Log::Error("Screenshot: cannot write {0}", path);
    return false;
  }
  Log::Info("Screenshot: {0} ({1} × {2})", path, width, height);
  return true;
}

} // namespace Corvel::Desktop
