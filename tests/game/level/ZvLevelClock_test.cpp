#include "game/level/ZvLevelEndCheck.h"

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

  void Run(ZvLevelClock& clock, int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) clock.Advance(1.0f / 60.0f);
  }
};

TEST_F(ZvLevelClockTest, StarsFollowTheWholeMinutesOfFramesStepped) {
  struct Case {
    int seconds;
    int minutes;
    int stars;
  };
  // Each carry at 60 s drops the fraction of a frame, so a minute takes a
  // frame or so more than 60 s of frames.
  const Case cases[] = {{0, 0, 3}, {59, 0, 3}, {200, 3, 3}, {250, 4, 2}, {310, 5, 1}, {910, 15, 0}};
  for (const Case& c : cases) {
    ZvNetDataCenter::ResetSession();
    ZvNetDataCenter::GameState = eGameState::Playing;
    ZvLevelClock clock;
    Run(clock, c.seconds);
    EXPECT_EQ(clock.Minutes(), c.minutes) << c.seconds << " s";
    EXPECT_EQ(clock.Stars(), c.stars) << c.seconds << " s";
  }
}

TEST_F(ZvLevelClockTest, RunsWhileTheProgramIsBuiltAndPlaysButStandsStillAfter) {
  ZvLevelClock clock;
  ZvNetDataCenter::GameState = eGameState::Pause;
  Run(clock, 30);
  ZvNetDataCenter::GameState = eGameState::Playing;
  Run(clock, 40);
  EXPECT_EQ(clock.Minutes(), 1);
  for (eGameState still : {eGameState::Result, eGameState::PopUp}) {
    ZvNetDataCenter::GameState = still;
    const float timer = ZvNetDataCenter::GameTimer;
    Run(clock, 600);
    EXPECT_EQ(clock.Minutes(), 1);
    EXPECT_EQ(ZvNetDataCenter::GameTimer, timer);
  }
}

} // namespace
