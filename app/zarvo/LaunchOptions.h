#pragma once
// What one start of zarvo asks for: the settings file's values with the
// command line's flags laid over them, the window's options, which scene to
// open, and a sign-in key handed over by a launcher.
//
//   zarvo [--server URL] [--fullscreen | --windowed] [--width W] [--height H]
//         [--mute] [--no-vsync] [--settings FILE] [--uuid-stdin | --uuid KEY | zarvo://login?code=CODE | zarvo://login?uuid=KEY]
//         [--demo | --editor | --main-game S-L] [--sample-program] [--screenshot FILE.png] [--frames N]
//         [--verbose]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/zarvo/ZarvoSettings.h"
#include "engine/platform/desktop/DesktopOptions.h"

namespace ZarvoApp {

enum class LaunchMode : int { Game = 0, Demo = 1, Editor = 2, MainGame = 3 };

struct CommandLine {
  LaunchMode mode = LaunchMode::Game;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<std::string> serverUrl;
  std::optional<bool> fullScreen;
  std::optional<int> width, height;
  bool mute = false;
  bool noVsync = false;
  bool verbose = false;        // the game's log lines on standard output, not only its warnings
  bool sampleProgram = false;  // the editor demo or the main game shows a small program
  int stage = 1, level = 1;    // the level --main-game opens
  std::optional<std::string> uuid;  // a checked sign-in key
  bool uuidFromInput = false;       // the key comes as one line on standard input
  std::optional<std::string> linkCode;  // a checked one-time code from a link
  std::string screenshotPath;
  int frames = 0;
  bool help = false;
};

struct CommandLineParse {
  std::optional<CommandLine> line;
  std::string error;  // what was wrong, when `line` is empty
};

extern const char* const kUsage;

CommandLineParse ParseCommandLine(const std::vector<std::string>& args);

// The settings to run with: the file's, then the command line's on top.
ZarvoSettings Apply(const CommandLine& line, ZarvoSettings settings);

// The window's options for these settings and flags.
Corvel::Desktop::DesktopOptions WindowOptions(const CommandLine& line, const ZarvoSettings& settings);

} // namespace ZarvoApp
