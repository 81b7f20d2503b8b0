#include "engine/platform/desktop/BufferAge.h"

#include <string_view>

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/glx.h>

namespace Corvel::Desktop {

namespace {

// A single-buffered surface (an offscreen one) and one whose swaps keep the
// pixels both hold the last frame.
int EglAge() {
  EGLDisplay display = eglGetCurrentDisplay();
  EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return 0;
  EGLint value = 0;
  if (eglQuerySurface(display, surface, EGL_RENDER_BUFFER, &value) && value == EGL_SINGLE_BUFFER) return 1;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &value) && value == EGL_BUFFER_PRESERVED) return 1;
  if (!epoxy_has_egl_extension(display, "EGL_EXT_buffer_age")) return 0;
  if (!eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &value)) return 0;
  return value;
}

int GlxAge() {
  Display* display = glXGetCurrentDisplay();
  GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age")) return 0;
  unsigned int age = 0;
  glXQueryDrawable(display, drawable, GLX_BACK_BUFFER_AGE_EXT, &age);
  return static_cast<int>(age);
}

} // namespace

// SDL's offscreen windows are EGL pixel buffers, which a swap leaves as
// they are. GLX is asked only on X11 and when the context is not EGL's:
// asking a library that is not loaded would load it for nothing.
int BackBufferAge() {
  const char* name = SDL_GetCurrentVideoDriver();
  std::string_view driver = name ? name : "";
  if (driver == "offscreen") return 1;
  if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) return EglAge();
  if (driver == "x11") return GlxAge();
  return 0;
}

} // namespace Corvel::Desktop
