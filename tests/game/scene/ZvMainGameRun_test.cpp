// A saved program played headless through the main-game scene, as the level
// checker runs it with --scene.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "game/ZvGameTypes.h"
#include "game/scene/ZvMainGameRun.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// A play trigger holding one move of `tiles` tiles.
std::string MoveProgram(int tiles) {
  // The count is spliced in as the text of the single input of MoveForward, which sits in the play
  // trigger's childBlocks. That makes two blocks whatever the count, the number programBlocks is
  // checked against below.
  return "<Block><blockName>WhenPlayClicked</blockName><position>(0.00, 0.00, 0.00)</position>"
         "<isVariable>false</isVariable><varName /><sections><Section><childBlocks><Block>"
         "<blockName>MoveForward</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false</isVariable>"
         "<varName /><sections><Section><childBlocks></childBlocks><inputs><Input><isOperation>false</isOperation>"
         "<value>" +
         std::to_string(tiles) +
         "</value></Input></inputs></Section></sections></Block></childBlocks><inputs></inputs></Section></sections>"
         "</Block>\n#\n";
}

// Each test starts with the engine and game types registered and with a world from WorldFixture;
// tests that run several programs replace that world between runs.
class MainGameRun : public WorldFixture {
protected:
  MainGameRun() {
    Corvel::RegisterEngineTypes();
    RegisterGameTypes();
  }
  // Every call writes the same file name, so a later program replaces the earlier one. The stream
  // is a temporary that closes at the end of its statement, so the text is on disk before the path
  // is returned.
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path file = folder.Path() / "program.Pyx";
    std::ofstream(file) << text;
    return file;
  }
  TempFolder folder;
};

TEST_F(MainGameRun, MovesReachTheGoalOrStopShortOfIt) {
  struct Case {
    int tiles;
    const char* result;
    int tileZ;
  } cases[] = {{6, "clear", 6}, {2, "fail", 2}};
  for (const Case& c : cases) {
    // Each run in a world of its own, as the checker runs it.
    world.reset();
    // The reset above comes first because a plain assignment would construct the new world while
    // the old one still lived.
    world = std::make_unique<Corvel::World>();
    auto outcome = ZvMainGameRun::Run(1, 1, Write(MoveProgram(c.tiles)), 30);
    // The message is evaluated only when the assertion fails, so std::get does not throw on a good
    // result.
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(outcome)) << std::get<ZvLevelCheckError>(outcome).what;
    const auto& result = std::get<ZvLevelCheckResult>(outcome);
    EXPECT_EQ(result.ResultName(), c.result) << c.tiles;
    // A program of forward moves only changes z: 6 tiles end on z 6, 2 tiles on z 2, and x stays 4
    // in both.
    EXPECT_EQ(result.tileX, 4);
    EXPECT_EQ(result.tileZ, c.tileZ) << c.tiles;
    EXPECT_EQ(result.programBlocks, 2);
    EXPECT_EQ(result.stars, c.tiles == 6 ? 3 : 0);
  }
}

// The level number is padded to two digits in the error, 9 and 9 giving Level09-09. The second
// half uses level 1-1, which exists, so its error can only come from the program text that breaks
// off inside its first block.
TEST_F(MainGameRun, AMissingLevelOrABrokenProgramIsReportedNotRun) {
  auto noLevel = ZvMainGameRun::Run(9, 9, Write(MoveProgram(1)), 5);
  ASSERT_TRUE(std::holds_alternative<ZvLevelCheckError>(noLevel));
  EXPECT_NE(std::get<ZvLevelCheckError>(noLevel).what.find("Level09-09"), std::string::npos);
  auto broken = ZvMainGameRun::Run(1, 1, Write("<Block><blockName>"), 5);
  ASSERT_TRUE(std::holds_alternative<ZvLevelCheckError>(broken));
  EXPECT_NE(std::get<ZvLevelCheckError>(broken).what.find("does not load"), std::string::npos);
}

} // namespace

namespace {

// The scene and the level checker's board-only run must tell the same story
// about a program: the same end, on the same tile, in the same frame.
TEST_F(MainGameRun, TheSceneAndTheBoardOnlyCheckAgree) {
  struct Case {
    int stage, level;
    const char* solution;
    // The third row plays the solution named for 6-3 on level 2-3, where it ends in death, so the
    // two runs are also compared on an end other than a clear.
    const char* result;
  } cases[] = {{1, 1, "Level01-01", "clear"}, {2, 2, "Level02-02", "clear"}, {2, 3, "Level06-03", "death"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solution);
    const auto program = std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / (std::string(c.solution) + ".Pyx");
    world.reset();
    world = std::make_unique<Corvel::World>();
    auto scene = ZvMainGameRun::Run(c.stage, c.level, program, 60);
    // The board-only run gets a fresh world too, so nothing the scene left behind can make the two
    // results agree.
    world.reset();
    world = std::make_unique<Corvel::World>();
    auto board = ZvLevelCheck::Run(c.stage, c.level, ZvLevelCheck::FromFile(program), 60);
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(scene));
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(board));
    const auto& a = std::get<ZvLevelCheckResult>(scene);
    const auto& b = std::get<ZvLevelCheckResult>(board);
    EXPECT_EQ(a.ResultName(), c.result);
    EXPECT_EQ(b.ResultName(), c.result);
    EXPECT_EQ(a.tileX, b.tileX);
    EXPECT_EQ(a.tileZ, b.tileZ);
    EXPECT_EQ(a.facing, b.facing);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.meatTaken, b.meatTaken);
    EXPECT_EQ(a.outsideBlocks, b.outsideBlocks);
    // Frame counts are compared for clears only; for the death row the tile, facing, stars and
    // other totals have to match, not the frame.
    if (a.Cleared()) {
      EXPECT_EQ(a.frames, b.frames);
    }
  }
}

} // namespace
