// A level of several boards in the game: a clear of a board before the
// last opens the next one and plays the same program on it, with the clock
// going on, and only the last board's clear opens the clear popup; a fall
// on any board ends the attempt there, and the next attempt starts again
// at the first board.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/stage/ZvStageGameMap.h"
#include "support/MainGameFixture.h"

namespace {

using Halvorn::Zarvo::eLevelOutcome;
using Halvorn::Zarvo::ZvMainGameRun;

class BoardsOneAfterAnotherTest : public ZarvoTest::MainGameFixture {
protected:
  // Plays the program from Play until the attempt ends, noting each board
  // the scene shows on the way.
  std::vector<int> PlayToTheEnd(const std::filesystem::path& program) {
    ZvMainGameRun::LoadProgram(*scene, program);
    Step();
    ZvMainGameRun::PressPlay(*scene);
    std::vector<int> boards{scene->Board()};
    for (int i = 0; i < 60 * 120 && scene->LastOutcome() == eLevelOutcome::Running; ++i) {
      Step();
      if (scene->Board() != boards.back()) boards.push_back(scene->Board());
    }
    return boards;
  }

  int Calls(const std::string& call) const {
    return static_cast<int>(std::count(window->calls.begin(), window->calls.end(), call));
  }
};

TEST_F(BoardsOneAfterAnotherTest, TheReferenceClearsTheThreeBoardsInTurnAndTheClockGoesOn) {
  ASSERT_NE(scene, nullptr);
  Enter(4, 2);
  EXPECT_EQ(scene->BoardCount(), 3);
  EXPECT_EQ(scene->Board(), 1);
  const auto boards = PlayToTheEnd(std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / "Level04-02.Pyx");
  EXPECT_EQ(boards, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(Calls("OpenLevelClearPopup"), 1);
  // Three walks of about six seconds each.
  EXPECT_GE(scene->Clock().Minutes() * 60 + scene->Clock().Seconds(), 15);
  // Two pieces of meat on each board, ten points each.
  EXPECT_EQ(Halvorn::Zarvo::ZvNetDataCenter::Score, 60);
}

TEST_F(BoardsOneAfterAnotherTest, JumpsForTheFirstBoardFallOnTheSecondAndTheRetryStartsAtTheFirst) {
  ASSERT_NE(scene, nullptr);
  Enter(4, 2);
  const auto boards = PlayToTheEnd(std::filesystem::path(ZARVO_TEST_DATA) / "idea-ignoring" /
                                   "Level04-02.jumps-where-the-first-board-burns.Pyx");
  EXPECT_EQ(boards, (std::vector<int>{1, 2}));
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Death);
  EXPECT_EQ(Calls("OpenLevelClearPopup"), 0);
  EXPECT_EQ(Calls("OpenRetryPopup 1"), 1);
  scene->RestartLevel(Halvorn::Zarvo::eCodeBlocks::Keep);
  Settle();
  EXPECT_EQ(scene->Board(), 1);
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Running);
}

// The clear popup's eggs line adds up the boards: on 6-2 a destroy without
// looking is right on the first board and wrong on the second.
TEST_F(BoardsOneAfterAnotherTest, TheEggsOfEveryBoardAreCountedForTheClearPopup) {
  ASSERT_NE(scene, nullptr);
  struct Case {
    std::filesystem::path program;
    int right;
    int wrong;
  };
  const std::filesystem::path data = ZARVO_TEST_DATA;
  for (const Case& c : {Case{data / "solutions" / "Level06-02.Pyx", 2, 0},
                        Case{data / "idea-ignoring" / "Level06-02.destroy-without-looking.Pyx", 1, 1}}) {
    window->calls.clear();
    if (scene->Owner()->ActiveInHierarchy()) scene->RestartLevel(Halvorn::Zarvo::eCodeBlocks::Keep);
    else Enter(6, 2);
    Settle();
    EXPECT_EQ(PlayToTheEnd(c.program), (std::vector<int>{1, 2})) << c.program;
    EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear) << c.program;
    EXPECT_EQ(scene->Eggs().right, c.right) << c.program;
    EXPECT_EQ(scene->Eggs().wrong, c.wrong) << c.program;
    EXPECT_EQ(scene->Eggs().untouched, 0) << c.program;
    EXPECT_EQ(Calls("OpenLevelClearPopup"), 1) << c.program;
  }
}

} // namespace
