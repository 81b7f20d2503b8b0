/*
 * Turns the command line into launch settings in three steps. ParseCommandLine reads the arguments
 * into a CommandLine or stops at the first bad one with a message; Apply lays the given options
 * over the settings; WindowOptions then draws the window's options from both. Apply has to come
 * before WindowOptions, which takes the size and full screen from the settings alone.
 */
#include "app/zarvo/LaunchOptions.h"

#include <charconv>

#include "app/zarvo/DeepLink.h"

namespace ZarvoApp {

// Plain text that nothing ties to the parser: an option added to ParseCommandLine has to be added
// here as well.
const char* const kUsage =
    "usage: zarvo [--server URL] [--fullscreen | --windowed] [--width W] [--height H]\n"
    "             [--mute] [--no-vsync] [--settings FILE]\n"
    "             [--uuid-stdin | --uuid KEY | zarvo://login?code=CODE | zarvo://login?uuid=KEY]\n"
    "             [--demo | --editor | --main-game S-L] [--sample-program] [--screenshot FILE.png] [--frames N]\n"
    "             [--verbose]\n"
    "Standard output shows warnings and errors; --verbose adds the game's log.\n"
    "With no --server and no serverUrl in the settings file, zarvo starts its own\n"
    "platform server on a loopback port. A launcher hands over a sign-in key best\n"
    "with --uuid-stdin (the key on standard input), which no other user can read,\n"
    "or with a link's one-time code, which is worth nothing a minute later.\n";

namespace {

// The whole text must be a decimal number that fits an int, so "", "12px" and "+5" fail, while
// "06" gives 6. `out` may already be written when the answer is false, as with "0" and a least of
// 1, so callers must then drop it.
bool ParseCount(const std::string& text, int& out, int least) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= least;
}

// "1-1" or "06-05": a stage and a level of at least 1.
bool ParseLevel(const std::string& text, int& stage, int& level) {
  // Splits at the first dash: "06-05" gives 6 and 5, while "1-2-3" leaves "2-3" for the level and
  // fails.
  std::size_t dash = text.find('-');
  return dash != std::string::npos && ParseCount(text.substr(0, dash), stage, 1) &&
         ParseCount(text.substr(dash + 1), level, 1);
}

CommandLineParse Fail(std::string why) { return {std::nullopt, std::move(why)}; }

} // namespace

// Reads from index 0, so `args` must not include the program's name, which would be refused as an
// unknown option.
CommandLineParse ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--demo" || arg == "--editor") {
      line.mode = arg == "--demo" ? LaunchMode::Demo : LaunchMode::Editor;
    } else if (arg == "--main-game") {
      // hasValue is tested first, so ++i cannot step past the end; it also moves the loop over the
      // value.
      if (!hasValue || !ParseLevel(args[++i], line.stage, line.level)) return Fail("--main-game takes a level as S-L, as 1-1");
      line.mode = LaunchMode::MainGame;
    } else if (arg == "--sample-program") {
      line.sampleProgram = true;
    } else if (arg == "--server") {
      // An empty address is refused because GameStart takes an empty serverUrl to mean the bundled
      // server.
      if (!hasValue || args[i + 1].empty()) return Fail("--server takes the platform's address");
      line.serverUrl = args[++i];
    } else if (arg == "--settings") {
      if (!hasValue) return Fail("--settings takes a file");
      line.settingsFile = args[++i];
    } else if (arg == "--width" || arg == "--height") {
      // A local takes the number, so the optional width or height is set only once the check has
      // passed: 64 is accepted, 63 is not.
      int size = 0;
      if (!hasValue || !ParseCount(args[++i], size, 64)) return Fail("--width and --height take 64 pixels or more");
      (arg == "--width" ? line.width : line.height) = size;
    } else if (arg == "--frames") {
      if (!hasValue || !ParseCount(args[++i], line.frames, 1)) return Fail("--frames takes a count of frames");
    } else if (arg == "--screenshot") {
      if (!hasValue) return Fail("--screenshot takes a PNG file");
      line.screenshotPath = args[++i];
    } else if (arg == "--fullscreen" || arg == "--windowed") {
      line.fullScreen = arg == "--fullscreen";
    } else if (arg == "--mute") {
      line.mute = true;
    } else if (arg == "--no-vsync") {
      line.noVsync = true;
    } else if (arg == "--verbose") {
      line.verbose = true;
    } else if (arg == "--uuid-stdin") {
      // Only notes the wish; standard input is not read here.
      line.uuidFromInput = true;
    } else if (arg == "--uuid") {
      if (!hasValue || !IsValidSignInKey(args[i + 1])) return Fail("--uuid takes a sign-in key (letters, digits, - and _)");
      line.uuid = args[++i];
    } else if (IsDeepLink(arg)) {
      // IsDeepLink accepts malformed links too, so a bad one gets its own reason here instead of
      // "unknown option".
      std::string why;
      auto link = ParseDeepLink(arg, &why);
      if (!link) return Fail("the link cannot sign in: " + why);
      (link->kind == LinkSignIn::Kind::Code ? line.linkCode : line.uuid) = link->value;
    } else if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else {
      return Fail("unknown option '" + arg + "'");
    }
  }
  if (int ways = line.uuidFromInput + line.uuid.has_value() + line.linkCode.has_value(); ways > 1)
    return Fail("--uuid-stdin, --uuid and a login link exclude each other");
  // Checked after the loop, so --sample-program may stand before or after the mode it needs.
  if (line.sampleProgram && line.mode != LaunchMode::Editor && line.mode != LaunchMode::MainGame) {
    return Fail("--sample-program goes with --editor or --main-game");
  }
  return {line, {}};
}

// Works on its own copy and changes only what the command line named; an option left out keeps the
// settings' value.
ZarvoSettings Apply(const CommandLine& line, ZarvoSettings settings) {
  if (line.serverUrl) settings.serverUrl = *line.serverUrl;
  if (line.fullScreen) settings.fullScreen = *line.fullScreen;
  if (line.width) settings.width = *line.width;
  if (line.height) settings.height = *line.height;
  if (line.mute) settings.musicVolume = settings.effectVolume = 0.0f;
  return settings;
}

Corvel::Desktop::DesktopOptions WindowOptions(const CommandLine& line, const ZarvoSettings& settings) {
  Corvel::Desktop::DesktopOptions options;
  options.width = settings.width;
  options.height = settings.height;
  options.fullScreen = settings.fullScreen;
  options.vsync = !line.noVsync;
  // --mute acts twice: Apply sets both volumes to 0, and here the audio is switched off.
  options.audio = !line.mute;
  options.screenshotPath = line.screenshotPath;
  options.frames = line.frames;
  return options;
}

} // namespace ZarvoApp
