#pragma once
// The desktop game loop around one world: the window, input, drawing,
// sound and pacing. Each frame it takes SDL's events into the engine's
// input queue, steps the world with the measured frame time (the world
// draws through this app in its render phase), lets the mixer follow the
// audio sources, and swaps. F11 switches full screen. A frame whose picture
// would be the same as the last one is not drawn nor swapped, and a screen
// that stays unchanged is stepped at an idle pace until an event comes
// (FramePacer.h); pictures for screenshots and RunFrame always draw.
//
//   DesktopApp app(options);
//   if (!app.Open()) return 1;
//   BuildScene();
//   return app.Run(world);
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopOptions.h"
#include "engine/platform/desktop/DesktopRenderer.h"
#include "engine/platform/desktop/FramePacer.h"
#include "engine/platform/desktop/OpenAlAudio.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/platform/desktop/Window.h"

namespace Corvel::Desktop {

class DesktopApp {
public:
  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Opens the window, the renderer and the sound. False, after logging
  // why, when there is no window to draw in.
  bool Open();
  // Runs frames until the window closes, the options' frame count is
  // reached or RequestQuit is called, then runs the quit hooks. 0 on
  // success; 1 when a screenshot was asked for and could not be written.
  int Run(World& world);
  // One frame stepped with `frameSeconds`: events, step, sound, swap.
  // False once the window was closed.
  bool RunFrame(World& world, float frameSeconds);
  void RequestQuit() { _quitRequested = true; }

  // Waits until the graphics card has drawn everything: for timing, since
  // offscreen swaps do not wait.
  void FinishGpu() const;

  const DesktopOptions& Options() const { return _options; }
  Window& GetWindow() { return _window; }
  DesktopRenderer* Renderer() { return _renderer.get(); }
  OpenAlAudio* Audio() { return _audio.get(); }

private:
  bool PumpEvents();
  FrameOutcome Outcome() const;
  void Attach(World& world);
  void Draw();

  DesktopOptions _options;
  Window _window;
  SdlInput _input{_window.Mapping()};
  FramePacer _pacer;
  std::unique_ptr<DesktopRenderer> _renderer;
  std::unique_ptr<OpenAlAudio> _audio;
  World* _attached = nullptr;
  bool _quitRequested = false;
  Redraw _redraw = Redraw::Always;
  bool _windowChanged = true;  // shown, exposed, resized: the old picture may be gone
  bool _drew = false;          // the last step's render phase drew the frame
  static constexpr int kAgeReportFrame = 3;
  int _agedFrames = 0;
};

} // namespace Corvel::Desktop
