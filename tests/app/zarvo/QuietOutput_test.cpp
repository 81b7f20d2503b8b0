// zarvo's standard output holds warnings and errors only, unless it is
// started with --verbose: then the game's log comes back (the palette
// filling up, the data sent to the platform). The real program, offscreen.
#include <gtest/gtest.h>

#include <string>

#include "support/OffscreenShot.h"
#include "support/Picture.h"

using namespace ZarvoTest;

namespace {

struct OutputCase {
  const char* name;
  const char* flags;
  bool logShown;
};

TEST(QuietOutput, TheGameLogShowsOnlyWithVerbose) {
  const OutputCase cases[] = {
      {"quiet", "", false},
      {"verbose", " --verbose", true},
  };
  for (const OutputCase& c : cases) {
    ShotRun run = RunShot(std::string("main-game-output-") + c.name, [&](const std::string& png, const std::string& log) {
      return RunZarvo(std::string("--main-game 1-1 --mute --frames 3 --screenshot '") + png + "'" + c.flags, log);
    });
    ASSERT_EQ(run.status, 0) << c.name << ":\n" << run.output;
    EXPECT_EQ(run.output.find("+ Block added to selection menu") != std::string::npos, c.logShown)
        << c.name << ":\n" << run.output;
    EXPECT_EQ(run.output.find("Window: ") != std::string::npos, c.logShown) << c.name << ":\n" << run.output;
  }
}

} // namespace
