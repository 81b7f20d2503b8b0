// The log front end: numbered placeholders, levels, flags and colour tags,
// as the engine's sinks receive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/schedule/HLogger.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

using HLoggerTest = FrameworkFixture;

TEST_F(HLoggerTest, EachLevelFormatsItsPlaceholders) {
  // A placeholder picks its argument by number, not by its place in the text: {1} is 2 and {0} is
  // "a".
  HLogger::Write("{1} then {0}", "a", 2);
  HLogger::WriteFormat("tile {0}x{1}", 3, 4);
  HLogger::WriteWarning("[Warning] {0}", "careful");
  HLogger::WriteError("HScene.{0} failed", "Open");
  ASSERT_EQ(log->Entries().size(), 4u);
  // Write and WriteFormat both arrive at the Info level, in the order of the calls.
  EXPECT_EQ(Messages(LogLevel::Info), (std::vector<std::string>{"2 then a", "tile 3x4"}));
  EXPECT_EQ(Messages(LogLevel::Warning), (std::vector<std::string>{"[Warning] careful"}));
  EXPECT_EQ(Messages(LogLevel::Error), (std::vector<std::string>{"HScene.Open failed"}));
}

TEST_F(HLoggerTest, AFalseFlagWritesNothing) {
  // A bool in first place is the flag and takes no part in the numbering, so {0} still means the
  // argument after the text.
  HLogger::Write(false, "no {0}", 1);
  HLogger::WriteWarning(false, "no");
  HLogger::WriteError(false, "no");
  EXPECT_TRUE(log->Entries().empty());
  HLogger::Write(true, "yes {0}", 1);
  HLogger::WriteWarning(true, "yes");
  HLogger::WriteError(true, "yes");
  // One entry for each of the three calls with a true flag; the count starts at zero because the
  // calls above wrote nothing.
  EXPECT_EQ(log->Entries().size(), 3u);
  EXPECT_EQ(Messages(LogLevel::Info), (std::vector<std::string>{"yes 1"}));
}

TEST_F(HLoggerTest, ColorWriteWrapsTheTextBeforeFormatting) {
  // Each tag holds the colour's name in lower case. WHITE is the exception: its text goes out with
  // no tag.
  const std::pair<eLogColor, const char*> cases[] = {
      {eLogColor::BLACK, "<color=black>n=5</color>"}, {eLogColor::RED, "<color=red>n=5</color>"},
      {eLogColor::YELLOW, "<color=yellow>n=5</color>"}, {eLogColor::BLUE, "<color=blue>n=5</color>"},
      {eLogColor::GRAY, "<color=gray>n=5</color>"},   {eLogColor::GREEN, "<color=green>n=5</color>"},
      {eLogColor::CYAN, "<color=cyan>n=5</color>"},   {eLogColor::CLEAR, "<color=clear>n=5</color>"},
      {eLogColor::WHITE, "n=5"},
  };
  for (const auto& [color, expected] : cases) {
    // Without this the second turn would find two messages and fail the comparison with a list of
    // one.
    log->Clear();
    HLogger::ColorWrite(color, "n={0}", 5);
    // The colour's number is printed on failure, since one loop checks all these cases.
    EXPECT_EQ(Messages(LogLevel::Info), (std::vector<std::string>{expected})) << static_cast<int>(color);
  }
}

} // namespace
