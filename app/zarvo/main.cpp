// zarvo: the game in a window. Until the game's scenes exist it opens the
// desktop demo, with or without --demo, or the block editor's demo with
// --editor (--sample-program lets simulated pointer input build a small
// program in it).
//
//   zarvo [--demo | --editor [--sample-program]] [--width W] [--height H]
//         [--fullscreen] [--no-vsync] [--screenshot FILE.png [--frames N]]
//         [--frames N] [--mute]
//
// Settings come from the command line only for now.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/zarvo/DemoScene.h"
#include "app/zarvo/EditorDemo.h"
#include "blocks/Pyx_BlockTypes.h"
#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"

using namespace Corvel;

namespace {

constexpr const char* kUsage =
    "usage: zarvo [--demo | --editor [--sample-program]] [--width W] [--height H]\n"
    "             [--fullscreen] [--no-vsync] [--mute] [--screenshot FILE.png] [--frames N]\n";

int Usage(const char* why) {
  std::fprintf(stderr, "zarvo: %s\n%s", why, kUsage);
  return 2;
}

bool ParseCount(std::string_view text, int& out, int least) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= least;
}

// 0 when the options are good, else the exit code of a usage error.
struct Scene {
  bool editor = false;
  bool sampleProgram = false;
};

int ParseOptions(int argc, char** argv, Desktop::DesktopOptions& options, Scene& scene) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--demo") {
      scene.editor = false;
    } else if (arg == "--editor") {
      scene.editor = true;
    } else if (arg == "--sample-program") {
      scene.sampleProgram = true;
    } else if (arg == "--width" || arg == "--height") {
      int& size = arg == "--width" ? options.width : options.height;
      if (!hasValue || !ParseCount(argv[++i], size, 64)) return Usage("--width and --height take 64 pixels or more");
    } else if (arg == "--frames") {
      if (!hasValue || !ParseCount(argv[++i], options.frames, 1)) return Usage("--frames takes a count of frames");
    } else if (arg == "--screenshot") {
      if (!hasValue) return Usage("--screenshot takes a PNG file");
      options.screenshotPath = argv[++i];
    } else if (arg == "--fullscreen") {
      options.fullScreen = true;
    } else if (arg == "--no-vsync") {
      options.vsync = false;
    } else if (arg == "--mute") {
      options.audio = false;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return -1;
    } else {
      return Usage("unknown option");
    }
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  Desktop::DesktopOptions options;
  Scene scene;
  if (int bad = ParseOptions(argc, argv, options, scene)) return bad < 0 ? 0 : bad;
  if (scene.sampleProgram && !scene.editor) return Usage("--sample-program goes with --editor");

  World world;
  RegisterEngineTypes();
  Desktop::DesktopApp app(options);
  if (!app.Open()) return 1;
  if (scene.editor) {
    RegisterBlockTypes();
    ZarvoDemo::EditorDemo::Build(scene.sampleProgram);
  } else {
    ZarvoDemo::DemoScene::Build();
  }
  return app.Run(world);
}
