/*
 * Searches the driver's renderer string for the names of known software rasterizers; it needs a
 * current context, and a null string counts as hardware.
 */
#include "engine/platform/desktop/GlInfo.h"

#include <string_view>

#include <epoxy/gl.h>

namespace Corvel::Desktop {

bool IsSoftwareRasterizer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::string_view renderer = name ? name : "";
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

} // namespace Corvel::Desktop
