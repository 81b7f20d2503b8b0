// zarvo-run: the game's headless runner. It loads a template from the
// resource store, instantiates it, steps frames at 1/60 s and prints every
// logged line; or it opens a level, places the dinosaur, steps frames and
// prints the board (LevelRun.h); or it plays a saved program on a level,
// or every level's reference solution, and reports the outcome
// (LevelCheckRun.h): in the main-game scene itself, palette, canvas and all.
// --seed seeds the random block (a fixed seed when not given), so that a
// check is the same every time it runs; --variant checks one board of a
// level of several (every board when not given); --jobs shares a level's start
// moments out among that many worker processes.
//
//   zarvo-run TEMPLATE [--frames N] [--assets DIR]
//   zarvo-run --server URL --sign-in LOGIN     (password on standard input)
//   zarvo-run --level S-L [--frames N] [--assets DIR]
//   zarvo-run --level S-L --program FILE.Pyx [--json] [--trace] [--hash] [--start-moment S] [--max-seconds N]
//             [--seed N] [--variant N] [--jobs N] [--assets DIR]
//   zarvo-run --all [--solutions DIR] [--max-seconds N] [--seed N] [--jobs N] [--assets DIR]
//   zarvo-run --routes DIR [--solutions DIR] [--jobs N] [--assets DIR]
// --trace prints each command block as it starts and ends, --hash the
// board's hash at each block's end; a failed run gets a hint from the
// level's reference route. --routes writes those routes from the reference
// solutions.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/zarvo-run/DemoBehaviours.h"
#include "app/zarvo-run/LevelCheckRun.h"
#include "app/zarvo-run/LevelRun.h"
#include "app/zarvo-run/RouteFiles.h"
#include "app/zarvo-run/ServerSession.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "game/scene/ZvMainGameRun.h"

using namespace Corvel;

namespace {

struct Options {
  std::string templatePath;
  int frames = 60;
  std::string assets;
  std::optional<ZarvoRun::LevelChoice> level;
  std::string program;
  bool json = false;
  ZarvoRun::TraceWanted wanted;
  std::optional<float> startMoment;
  std::string routes;
  std::optional<std::uint32_t> seed;
  float maxSeconds = Halvorn::Zarvo::ZvMainGameRun::kDefaultMaxSeconds;
  bool all = false;
  int jobs = 1;
  std::optional<int> variant;
  // Where --all finds the reference solutions, from the source tree's top.
  std::string solutions = "tests/data/solutions";
};

constexpr int kMostJobs = 256;

int Usage(const char* why) {
  std::fprintf(stderr, "zarvo-run: %s\nusage: zarvo-run TEMPLATE [--frames N] [--assets DIR]\n"
               "       zarvo-run --level S-L [--frames N] [--assets DIR]\n"
               "       zarvo-run --level S-L --program FILE.Pyx [--json] [--trace] [--hash] [--start-moment S]\n"
               "                 [--max-seconds N] [--seed N] [--variant N] [--jobs N] [--assets DIR]\n"
               "       zarvo-run --all [--solutions DIR] [--max-seconds N] [--seed N] [--jobs N] [--assets DIR]\n"
               "       zarvo-run --routes DIR [--solutions DIR] [--jobs N] [--assets DIR]\n"
               "       zarvo-run --server URL --sign-in LOGIN   (password on standard input)\n", why);
  return 2;
}

bool ParseCount(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool ParseSeed(std::string_view text, std::uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(std::string_view text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= 0.0f && out <= 3600.0f;
}

// Returns 0 when the options are good, else the exit code of a usage error.
int ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--frames") {
      if (!hasValue || !ParseCount(argv[++i], options.frames)) return Usage("--frames takes a count of frames");
    } else if (arg == "--level") {
      ZarvoRun::LevelChoice choice;
      if (!hasValue || !ZarvoRun::ParseLevelChoice(argv[++i], choice)) return Usage("--level takes S-L, as 1-1");
      options.level = choice;
    } else if (arg == "--program") {
      if (!hasValue) return Usage("--program takes a program file");
      options.program = argv[++i];
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--trace") {
      options.wanted.trace = true;
    } else if (arg == "--hash") {
      options.wanted.hash = true;
    } else if (arg == "--start-moment") {
      float seconds = 0.0f;
      if (!hasValue || !ParseSeconds(argv[++i], seconds)) {
        return Usage("--start-moment takes game seconds from 0 to 3600, as 2.5");
      }
      options.startMoment = seconds;
    } else if (arg == "--routes") {
      if (!hasValue) return Usage("--routes takes a folder");
      options.routes = argv[++i];
    } else if (arg == "--seed") {
      std::uint32_t seed = 0;
      if (!hasValue || !ParseSeed(argv[++i], seed)) return Usage("--seed takes a whole number from 0 to 4294967295");
      options.seed = seed;
    } else if (arg == "--max-seconds") {
      int seconds = 0;
      if (!hasValue || !ParseCount(argv[++i], seconds) || seconds == 0) {
        return Usage("--max-seconds takes a whole number of seconds above 0");
      }
      options.maxSeconds = static_cast<float>(seconds);
    } else if (arg == "--variant") {
      int variant = 0;
      if (!hasValue || !ParseCount(argv[++i], variant) || variant == 0) {
        return Usage("--variant takes a board number from 1");
      }
      options.variant = variant;
    } else if (arg == "--jobs") {
      if (!hasValue || !ParseCount(argv[++i], options.jobs) || options.jobs == 0 || options.jobs > kMostJobs) {
        return Usage("--jobs takes a count of worker processes from 1 to 256");
      }
    } else if (arg == "--all") {
      options.all = true;
    } else if (arg == "--solutions") {
      if (!hasValue) return Usage("--solutions takes a folder");
      options.solutions = argv[++i];
    } else if (arg == "--assets") {
      if (!hasValue) return Usage("--assets takes a folder");
      options.assets = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option");
    } else if (options.templatePath.empty()) {
      options.templatePath = arg;
    } else {
      return Usage("only one template can be run");
    }
  }
  if (options.level && !options.templatePath.empty()) return Usage("a template or a level, not both");
  if (!options.program.empty() && !options.level) return Usage("--program needs --level S-L");
  if (options.seed && options.program.empty() && !options.all) return Usage("--seed goes with --program or --all");
  if (options.variant && options.program.empty()) return Usage("--variant goes with --program");
  if (options.jobs > 1 && options.program.empty() && !options.all && options.routes.empty()) {
    return Usage("--jobs goes with --program or --all (or --routes)");
  }
  if (options.all && (options.level || !options.templatePath.empty())) return Usage("--all runs every level alone");
  const bool traced = options.wanted.trace || options.wanted.hash || options.startMoment;
  if (traced && options.program.empty()) return Usage("--trace, --hash and --start-moment go with --program");
  if (!options.routes.empty() && (options.all || options.level || !options.templatePath.empty())) {
    return Usage("--routes writes every level's route alone");
  }
  if (options.all || !options.routes.empty()) return 0;
  return options.templatePath.empty() && !options.level ? Usage("no template given") : 0;
}

} // namespace

int main(int argc, char** argv) {
  if (ZarvoRun::WantsServerSession(argc, argv)) return ZarvoRun::RunServerSession(argc, argv);
  Options options;
  if (int bad = ParseOptions(argc, argv, options)) return bad;

  if (!options.assets.empty()) Resources::SetRoot(options.assets);
  // The checker makes a world for each run.
  const std::uint32_t seed = options.seed.value_or(ZarvoRun::kDefaultSeed);
  if (options.all) return ZarvoRun::RunAll(options.solutions, options.maxSeconds, seed, options.jobs);
  if (!options.routes.empty()) return ZarvoRun::WriteRoutes(options.solutions, options.routes, seed, options.jobs);
  if (!options.program.empty()) {
    return ZarvoRun::RunCheck({*options.level, options.program, options.json, options.maxSeconds, seed, options.jobs,
                               options.variant, options.wanted, options.startMoment});
  }

  World world;
  RegisterEngineTypes();
  ZarvoRun::RegisterDemoTypes();
  if (options.level) return ZarvoRun::RunLevel(*options.level, options.frames);

  auto loaded = Resources::Load<TemplateResource>(options.templatePath);
  if (!loaded) {
    std::fprintf(stderr, "zarvo-run: cannot run '%s': no loadable template under %s\n", options.templatePath.c_str(),
                 Resources::Root().string().c_str());
    return 1;
  }
  loaded->Get().Instantiate();
  world.StepFrames(options.frames);
  Log::Info("zarvo-run: {0} frames stepped", options.frames);
  return 0;
}
