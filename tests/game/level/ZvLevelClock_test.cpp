#include "game/level/ZvLevelClock.h"

#include <gtest/gtest.h>

#include "session/ZvNetDataCenter.h"

namespace {

using Halvorn::Zarvo::eGameState;
using Halvorn::Zarvo::ZvLevelClock;
using Halvorn::Zarvo::ZvNetDataCenter;

class ZvLevelClockTest : public ::testing::Test {
protected:
  ZvLevelClockTest() { ZvNetDataCenter::ResetSession(); }
  ~ZvLevelClockTest() override { ZvNetDataCenter::ResetSession(); }

  static void Run(ZvLevelClock& clock, int frames) {
    for (int frame = 0; frame < frames; ++frame) clock.Advance(1.0f / 60.0f);
  }
};

// Frames of 1/60 s make whole minutes with no frame lost or gained: the
// carry comes in the 3,600th frame of every minute.
TEST_F(ZvLevelClockTest, EveryThirtySixHundredFramesMakeOneMinute) {
  struct Case {
    int frames;
    int minutes;
    int seconds;
    int stars;
  };
  const Case cases[] = {{0, 0, 0, 3},        {59, 0, 0, 3},      {60, 0, 1, 3},      {3599, 0, 59, 3},
                        {3600, 1, 0, 3},     {12000, 3, 20, 3},  {15000, 4, 10, 2},  {18600, 5, 10, 1},
                        {54600, 15, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    ZvNetDataCenter::GameState = eGameState::Playing;
    ZvLevelClock clock;
    Run(clock, c.frames);
    EXPECT_EQ(clock.Minutes(), c.minutes);
    EXPECT_EQ(clock.Seconds(), c.seconds);
    EXPECT_EQ(clock.Stars(), c.stars);
  }
}

TEST_F(ZvLevelClockTest, RunsWhileTheProgramIsBuiltAndPlaysButStandsStillAfter) {
  ZvLevelClock clock;
  ZvNetDataCenter::GameState = eGameState::Pause;
  Run(clock, 30 * 60);
  ZvNetDataCenter::GameState = eGameState::Playing;
  Run(clock, 40 * 60);
  EXPECT_EQ(clock.Minutes(), 1);
  EXPECT_EQ(clock.Seconds(), 10);
  for (eGameState still : {eGameState::Result, eGameState::PopUp}) {
    SCOPED_TRACE(static_cast<int>(still));
    ZvNetDataCenter::GameState = still;
    const ZvLevelClock stopped = clock;
    Run(clock, 600 * 60);
    EXPECT_EQ(clock, stopped);
  }
}

// What is added over a whole minute stays in the next one, so a penalty
// late in a minute costs its full thirty seconds.
TEST_F(ZvLevelClockTest, SecondsOverAMinuteAreCarriedAndKept) {
  struct Case {
    int minutes;
    float seconds;
    float added;
    int shownMinutes;
    float shownSeconds;
  };
  const Case cases[] = {
      {0, 45.0f, 30.0f, 1, 15.0f}, {0, 59.5f, 30.0f, 1, 29.5f}, {3, 30.0f, 30.0f, 4, 0.0f},
      {0, 0.0f, 150.0f, 2, 30.0f}, {2, 10.0f, 0.0f, 2, 10.0f},  {2, 10.0f, -5.0f, 2, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.minutes) + ":" + std::to_string(c.seconds) + " + " + std::to_string(c.added));
    ZvNetDataCenter::GameState = eGameState::Result;  // a penalty counts in any state
    ZvLevelClock clock(c.minutes, c.seconds);
    clock.AddSeconds(c.added);
    EXPECT_EQ(clock.Minutes(), c.shownMinutes);
    EXPECT_FLOAT_EQ(clock.GameTimer(), c.shownSeconds);
  }
  // A clock made with a whole minute of seconds shows it as a minute.
  EXPECT_EQ(ZvLevelClock(0, 75.0f), ZvLevelClock(1, 15.0f));
}

} // namespace
