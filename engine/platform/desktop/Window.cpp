#include "engine/platform/desktop/Window.h"

#include <dlfcn.h>
#include <link.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <epoxy/gl.h>

#include "engine/log/Log.h"
#include "engine/platform/desktop/GlInfo.h"
#include "engine/ui/Screen.h"

namespace Corvel::Desktop {

namespace {

// Smooth edges on the tiles where the driver can afford it.
constexpr int kMultisamples = 4;

// Mesa's software rasterizer starts one thread per processor of the machine,
// not of this process; in a container limited to two cores fifteen threads
// fight over them, and a large machine gets dozens. Told a count before the
// first context, it keeps to it: the processors this process may use, and
// no more than kMostRasterizerThreads, since a game screen is drawn at its
// pace by four and every further thread only wakes for slivers of it.
// A count the user set is kept. Graphics cards ignore the variable.
constexpr int kMostRasterizerThreads = 4;

void FitSoftwareRasterizerThreads() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (std::getenv("LP_NUM_THREADS") || sched_getaffinity(0, sizeof(set), &set) != 0) return;
  int threads = std::min(CPU_COUNT(&set), kMostRasterizerThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// The graphics driver is loaded with the context and unloaded when SDL
// quits. Kept mapped until the process ends instead, whatever it still holds
// at exit can be traced to it by name (leak checkers report after SDL quit,
// and an unloaded library shows as an unknown module). A running game keeps
// its driver loaded anyway.
int PinDriverObject(dl_phdr_info* info, size_t, void*) {
  std::string_view name = info->dlpi_name ? info->dlpi_name : "";
  bool driver = name.find("_dri.so") != std::string_view::npos || name.find("libEGL_") != std::string_view::npos ||
                name.find("libGLX_") != std::string_view::npos || name.find("libgallium") != std::string_view::npos ||
                name.find("libLLVM") != std::string_view::npos;
  if (driver) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

bool StartVideo(const DesktopOptions& options) {
  // Touches are the engine's own; SDL must not also make mouse clicks of them
  // or mouse touches of clicks (SdlInput drops the first kind as well).
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  std::string why = SDL_GetError();
  // A picture can be taken without any screen at all.
  if (!options.screenshotPath.empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      Log::Info("Window: no display ({0}); drawing offscreen", why);
      return true;
    }
  }
  Log::Error("Window: cannot start SDL video: {0}", why);
  return false;
}

} // namespace

Window::~Window() { Close(); }

bool Window::Open(const DesktopOptions& options) {
  FitSoftwareRasterizerThreads();
  if (!StartVideo(options)) return false;
  _videoStarted = true;
  // Multisampling costs a software rasterizer four times the memory traffic
  // of every pixel; there the window is made again without it.
  bool multisampled = CreateWithContext(options, kMultisamples);
  if (multisampled && IsSoftwareRasterizer()) {
    DestroyWindow();
    multisampled = false;
  }
  if (!multisampled && !CreateWithContext(options, 0)) {
    Close();
    return false;
  }
  _vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  RefreshSize();
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) != 0) dpi = 0;
  Log::Info("Window: {0} × {1} pixels, OpenGL {2} on {3}{4}", _mapping.pixelWidth, _mapping.pixelHeight,
            reinterpret_cast<const char*>(glGetString(GL_VERSION)), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            dpi > 0 ? Format(", {0:0} dpi", dpi) : std::string());
  return true;
}

bool Window::CreateWithContext(const DesktopOptions& options, int samples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (_window && _context) {
    dl_iterate_phdr(PinDriverObject, nullptr);
    return true;
  }
  std::string why = SDL_GetError();
  if (_window) SDL_DestroyWindow(_window);
  _window = nullptr;
  if (samples == 0) Log::Error("Window: cannot open an OpenGL 3.3 window: {0}", why);
  return false;
}

void Window::DestroyWindow() {
  if (_context) SDL_GL_DeleteContext(_context);
  _context = nullptr;
  if (_window) SDL_DestroyWindow(_window);
  _window = nullptr;
}

void Window::Close() {
  // Shader compilers load late, with the first program; pinned now as well.
  if (_context) dl_iterate_phdr(PinDriverObject, nullptr);
  DestroyWindow();
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  _videoStarted = false;
}

void Window::RefreshSize() {
  ScreenMapping m;
  SDL_GL_GetDrawableSize(_window, &m.pixelWidth, &m.pixelHeight);
  SDL_GetWindowSize(_window, &m.pointWidth, &m.pointHeight);
  m.pixelWidth = m.pixelWidth < 1 ? 1 : m.pixelWidth;
  m.pixelHeight = m.pixelHeight < 1 ? 1 : m.pixelHeight;
  _mapping = m;
  Screen::SetSize(m.pixelWidth, m.pixelHeight);
}

void Window::ToggleFullScreen() {
  SDL_SetWindowFullscreen(_window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  RefreshSize();
}

bool Window::IsFullScreen() const {
  return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (_window && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

} // namespace Corvel::Desktop
