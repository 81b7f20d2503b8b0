#pragma once
// The SDL window with its OpenGL 3.3 core context. It is high-DPI aware:
// the drawable may have more pixels than the window has points, and the
// engine's Screen always holds the drawable's pixels. Without a screen,
// SDL's offscreen video driver still gives a real context.
#include <string>

#include <SDL.h>

#include "engine/platform/desktop/DesktopOptions.h"
#include "engine/platform/desktop/ScreenMapping.h"

namespace Corvel::Desktop {

class Window {
public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False, after logging why, when no window or context could be made.
  bool Open(const DesktopOptions& options);
  void Close();
  bool IsOpen() const { return _window != nullptr; }
  SDL_Window* Handle() const { return _window; }

  int DrawableWidth() const { return _mapping.pixelWidth; }
  int DrawableHeight() const { return _mapping.pixelHeight; }
  // Reads the drawable size again (after a resize) and passes it to Screen.
  void RefreshSize();
  void ToggleFullScreen();
  bool IsFullScreen() const;

  // Whether the driver accepted a swap interval; the caller caps frames when not.
  bool HasVsync() const { return _vsync; }
  // Display refreshes per second, 60 when the system does not say.
  int RefreshRate() const;
  void Swap() { SDL_GL_SwapWindow(_window); }

  // Points and pixels as of the last RefreshSize.
  const ScreenMapping& Mapping() const { return _mapping; }

private:
  bool CreateWithContext(const DesktopOptions& options, int samples);
  void DestroyWindow();

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  ScreenMapping _mapping;
  bool _vsync = false;
  bool _videoStarted = false;
};

} // namespace Corvel::Desktop
