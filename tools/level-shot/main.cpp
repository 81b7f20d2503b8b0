// level-shot: draws a level offscreen as the pupil sees it before pressing
// Play (the board, the dinosaur on its start, the monsters and items) after
// a number of frames of 1/60 s, and writes the picture as a PNG.
//
//   SDL_VIDEODRIVER=offscreen level-shot LEVEL_FILE OUTPUT.png [--frames N]
//       [--width W --height H]
//
// LEVEL_FILE is a level file anywhere on disk; its units and models come
// from the resource store.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/ui/Screen.h"
#include "game/ZvGameTypes.h"
#include "game/stage/view/ZvStageView.h"

using namespace Corvel;

namespace {

struct Options {
  std::string level;
  std::string output;
  int frames = 1;
  int width = 1280;
  int height = 720;
};

bool ReadNumber(int argc, char** argv, int& i, int& out) {
  if (i + 1 >= argc) return false;
  out = std::atoi(argv[++i]);
  return out > 0;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--frames") {
      if (!ReadNumber(argc, argv, i, options.frames)) return false;
    } else if (arg == "--width") {
      if (!ReadNumber(argc, argv, i, options.width)) return false;
    } else if (arg == "--height") {
      if (!ReadNumber(argc, argv, i, options.height)) return false;
    } else if (options.level.empty()) {
      options.level = arg;
    } else if (options.output.empty()) {
      options.output = arg;
    } else {
      return false;
    }
  }
  return !options.level.empty() && !options.output.empty();
}

} // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: level-shot LEVEL_FILE OUTPUT.png [--frames N] [--width W --height H]\n");
    return 2;
  }
  std::ifstream file(options.level);
  if (!file) {
    std::fprintf(stderr, "level-shot: cannot read %s\n", options.level.c_str());
    return 1;
  }
  std::stringstream text;
  text << file.rdbuf();

  Desktop::DesktopOptions desktop;
  desktop.width = options.width;
  desktop.height = options.height;
  desktop.audio = false;
  desktop.vsync = false;
  Desktop::DesktopApp app(desktop);
  if (!app.Open()) return 1;

  World world;
  Halvorn::Zarvo::RegisterGameTypes();
  if (!Halvorn::Zarvo::ZvStageView::OpenText(text.str(), options.level)) return 1;
  Desktop::Window& window = app.GetWindow();
  world.SetRenderer([&] { app.Renderer()->Draw(window.DrawableWidth(), window.DrawableHeight()); });
  world.StepFrames(options.frames);
  bool written =
      Desktop::Screenshot::WriteBackBuffer(options.output, window.DrawableWidth(), window.DrawableHeight());
  window.Swap();
  return written ? 0 : 1;
}
