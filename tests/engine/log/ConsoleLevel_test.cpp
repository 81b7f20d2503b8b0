// The console shows lines from its least level up, while the other sinks
// keep every line: a game's terminal stays quiet and its log stays whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log/Log.h"

using namespace Corvel;

namespace {

struct ConsoleCase {
  LogLevel lowest;
  const char* shown;  // what standard output holds after one line of each level
};

TEST(ConsoleLevel, TheConsoleShowsFromItsLevelUpAndOtherSinksKeepEverything) {
  const ConsoleCase cases[] = {
      {LogLevel::Info, "+ Block added\nWarning: no sound\nError: no window\n"},
      {LogLevel::Warning, "Warning: no sound\nError: no window\n"},
      {LogLevel::Error, "Error: no window\n"},
  };
  for (const ConsoleCase& c : cases) {
    auto recorded = std::make_shared<RecordingLogSink>();
    Log::AddSink(recorded);
    Log::SetConsoleEnabled(true);
    Log::SetConsoleLevel(c.lowest);
    testing::internal::CaptureStdout();
    Log::Info("+ Block added");
    Log::Warning("no sound");
    Log::Error("no window");
    std::string shown = testing::internal::GetCapturedStdout();
    Log::SetConsoleLevel(LogLevel::Info);
    Log::SetConsoleEnabled(false);
    Log::RemoveSink(recorded);
    EXPECT_EQ(shown, c.shown) << LogLevelName(c.lowest);
    EXPECT_EQ(recorded->Entries().size(), 3u) << LogLevelName(c.lowest);
  }
}

} // namespace
