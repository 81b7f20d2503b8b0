#include "engine/platform/desktop/DesktopApp.h"

#include <epoxy/gl.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/FramePace.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/BufferAge.h"
#include "engine/platform/desktop/Screenshot.h"

namespace Corvel::Desktop {

DesktopApp::DesktopApp(DesktopOptions options) : _options(std::move(options)) {}

DesktopApp::~DesktopApp() {
  // The world may have gone first; then it no longer calls this app anyway.
  if (_attached && World::HasCurrent() && &World::Current() == _attached) _attached->SetRenderer({});
  // GL objects go before their context, AL objects before their device.
  _renderer.reset();
  _audio.reset();
  _window.Close();
}

bool DesktopApp::Open() {
  if (!_window.Open(_options)) return false;
  _renderer = std::make_unique<DesktopRenderer>();
  if (_options.audio) _audio = std::make_unique<OpenAlAudio>();
  SDL_StartTextInput();
  return true;
}

// Set on every call: a world made where an earlier one stood would look
// attached by its address alone. The lambda fits std::function's own storage.
void DesktopApp::Attach(World& world) {
  _attached = &world;
  world.SetRenderer([this] { Draw(); });
}

void DesktopApp::Draw() {
  Redraw redraw = _windowChanged ? Redraw::Always : _redraw;
  int age = redraw == Redraw::WhenChanged ? BackBufferAge() : 0;
  // Told once, after a swap has shown what the buffers do.
  if (redraw == Redraw::WhenChanged && ++_agedFrames == kAgeReportFrame) {
    Log::Info("Window: the back buffer holds the frame drawn {0} swap(s) ago (0: unknown, so changes are drawn whole)", age);
  }
  _drew = _renderer->Draw(_window.DrawableWidth(), _window.DrawableHeight(), redraw, age);
  if (_drew) _windowChanged = false;
}

int DesktopApp::Run(World& world) {
  if (!_renderer) return 1;
  Attach(world);
  bool picture = !_options.screenshotPath.empty();
  int frames = picture && _options.frames <= 0 ? 1 : _options.frames;
  // A picture is taken on fixed frame time and as fast as the machine draws.
  _pacer.Start(_window.HasVsync(), picture ? 0 : _options.frameCap, _window.RefreshRate());
  _redraw = picture ? Redraw::Always : Redraw::WhenChanged;
  int result = 0;
  float frameSeconds = World::kFixedFrameTime;
  // Game code quits through World::Quit (a popup's confirm button).
  for (int frame = 1; !_quitRequested && !world.IsQuitting(); ++frame) {
    bool last = frames > 0 && frame >= frames;
    if (!PumpEvents()) break;
    _drew = false;
    world.Step(picture ? World::kFixedFrameTime : frameSeconds);
    if (_audio) _audio->Sync(AudioSource::All());
    if (last && picture && !Screenshot::WriteBackBuffer(_options.screenshotPath, _window.DrawableWidth(),
                                                       _window.DrawableHeight())) {
      result = 1;
    }
    if (_drew) _window.Swap();
    if (last) break;
    frameSeconds = _pacer.NextFrame(Outcome());
  }
  world.Quit();
  _redraw = Redraw::Always;
  return result;
}

bool DesktopApp::RunFrame(World& world, float frameSeconds) {
  if (!_renderer) return false;
  Attach(world);
  if (world.IsQuitting() || !PumpEvents()) return false;
  world.Step(frameSeconds);
  if (_audio) _audio->Sync(AudioSource::All());
  _window.Swap();
  return true;
}

void DesktopApp::FinishGpu() const { glFinish(); }

// Input held over to the next frame (a quick tap's release) is news too.
FrameOutcome DesktopApp::Outcome() const {
  bool watched = FramePace::Take();
  if (!_drew) return Input::HasQueued() ? FrameOutcome::Drawn : FrameOutcome::Unchanged;
  return _renderer->ChangedLittle() && !watched ? FrameOutcome::ChangedLittle : FrameOutcome::Drawn;
}

// False when the window was closed.
bool DesktopApp::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type != SDL_WINDOWEVENT) _pacer.NoteInput();
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) {
      Uint8 what = event.window.event;
      _windowChanged = true;
      if (what == SDL_WINDOWEVENT_SIZE_CHANGED) _window.RefreshSize();
      if (what == SDL_WINDOWEVENT_FOCUS_LOST) _input.ReleaseAll();
      continue;
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) _window.ToggleFullScreen();
    _input.Handle(event);
  }
  return true;
}

} // namespace Corvel::Desktop
