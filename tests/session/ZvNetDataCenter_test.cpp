/*
 * Checks the session state that ZvNetDataCenter keeps in static members: what a fresh session
 * holds, what a reset or a new level clears, and how many stars an elapsed time earns. That state
 * is shared by the whole process, so the fixture resets it before and after each test and no test
 * depends on another. The star cases run as a parameterized suite on top of the same fixture.
 */
#include "session/ZvNetDataCenter.h"

#include <gtest/gtest.h>

#include "support/ParamNames.h"

namespace {

using Halvorn::Zarvo::eGameState;
using Halvorn::Zarvo::ZvNetDataCenter;

class ZvNetDataCenterTest : public ::testing::Test {
protected:
  ZvNetDataCenterTest() { ZvNetDataCenter::ResetSession(); }
  // Runs even after a failed assertion, so values set by a test cannot leak into other suites of
  // the program.
  ~ZvNetDataCenterTest() override { ZvNetDataCenter::ResetSession(); }
};

TEST_F(ZvNetDataCenterTest, AFreshSessionIsStageOneLevelOnePaused) {
  EXPECT_EQ(ZvNetDataCenter::Stage(), 1);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 1);
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
  EXPECT_EQ(ZvNetDataCenter::Score, 0);
  EXPECT_EQ(ZvNetDataCenter::NetUser().UserID, "");
}

// The headless runner plays several sessions in one process: a session that
// chose a level, signed in and scored leaves nothing to the next.
TEST_F(ZvNetDataCenterTest, AResetSessionForgetsTheChosenLevelTheUserAndTheScore) {
  // The values set here all differ from those of a fresh session; one that matched its default
  // would pass even if the reset missed it.
  ZvNetDataCenter::SetStage(4);
  ZvNetDataCenter::SetGameLevel(2);
  ZvNetDataCenter::NetUser().UserID = "pupil7";
  ZvNetDataCenter::Score = 40;
  ZvNetDataCenter::GameItemCount_Meat = 3;
  ZvNetDataCenter::GameState = eGameState::Playing;
  ZvNetDataCenter::ResetSession();
  EXPECT_EQ(ZvNetDataCenter::Stage(), 1);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 1);
  EXPECT_EQ(ZvNetDataCenter::NetUser().UserID, "");
  EXPECT_EQ(ZvNetDataCenter::Score, 0);
  EXPECT_EQ(ZvNetDataCenter::GameItemCount_Meat, 0);
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
}

TEST_F(ZvNetDataCenterTest, InitGameLevelClearsScoreAndMeat) {
  ZvNetDataCenter::Score = 40;
  ZvNetDataCenter::GameItemCount_Meat = 3;
  ZvNetDataCenter::InitGameLevel();
  EXPECT_EQ(ZvNetDataCenter::Score, 0);
  EXPECT_EQ(ZvNetDataCenter::GameItemCount_Meat, 0);
}

struct StarCase {
  int minutes;
  float seconds;
  int stars;
};

class StarCountTest : public ZvNetDataCenterTest, public ::testing::WithParamInterface<StarCase> {};

// The limits fall one second after the full minute. 4:00.5 still earns three stars and 4:01 earns
// two; 5:00.9 earns two and 5:01 one; 15:00 earns one and 15:01 none.
TEST_P(StarCountTest, StarsByElapsedTime) {
  EXPECT_EQ(ZvNetDataCenter::StarCount(GetParam().minutes, GetParam().seconds), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StarCountTest,
                         ::testing::Values(StarCase{0, 0.0f, 3}, StarCase{3, 59.9f, 3}, StarCase{4, 0.5f, 3},
                                           StarCase{4, 1.0f, 2}, StarCase{5, 0.9f, 2}, StarCase{5, 1.0f, 1},
                                           StarCase{15, 0.0f, 1}, StarCase{15, 1.0f, 0},
                                           StarCase{16, 0.0f, 0}),
                         [](const auto& row) {
                           // "4m0Dot5s": four whole minutes and half a second
                           return std::to_string(row.param.minutes) + "m" + ZarvoTest::NumberName(row.param.seconds) +
                                  "s";
                         });

} // namespace
