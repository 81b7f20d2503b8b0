// The one headless run of a level: the main-game scene from its template,
// a program from a saved file or built in code on the scene's canvas, Play,
// and the scene's end check, as zarvo-run and the tests run every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "blocks/Pyx_ProgramBuilder.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "game/ZvGameTypes.h"
#include "game/scene/MalformedLevelStore.h"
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

// The same program, built block by block.
ZvMainGameRun::ProgramSource BuiltMove(int tiles) {
  return [tiles](Pyx_ProgramBuilder& program, std::string&) {
    Corvel::SceneObject* move = program.AddBlock("Blocks/MoveForward", program.AddBlock("Blocks/WhenPlayClicked"));
    return program.SetInput(move, 0, 0, std::to_string(tiles));
  };
}

std::filesystem::path Solution(const char* name) {
  return std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / (std::string(name) + ".Pyx");
}

class MainGameRun : public WorldFixture {
protected:
  MainGameRun() {
    Corvel::RegisterEngineTypes();
    RegisterGameTypes();
  }
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path file = folder.Path() / "program.Pyx";
    std::ofstream(file) << text;
    return file;
  }
  // Each run in a world of its own, as the checker runs it.
  std::variant<ZvLevelCheckResult, ZvLevelCheckError> Run(int stage, int level,
                                                          const ZvMainGameRun::ProgramSource& program,
                                                          float maxSeconds, std::optional<std::uint32_t> seed = {}) {
    world.reset();
    world = std::make_unique<Corvel::World>();
    return ZvMainGameRun::Run(stage, level, program, maxSeconds, seed);
  }
  TempFolder folder;
};

// A saved program and the same program built in code fill the scene's
// canvas alike, and play alike to the frame.
TEST_F(MainGameRun, ASavedAndABuiltProgramPlayAlikeToTheGoalOrShortOfIt) {
  struct Case {
    int tiles;
    const char* result;
    int tileZ;
    int frames;
    int stars;
  } cases[] = {{6, "clear", 6, 363, 3}, {2, "fail", 2, 124, 0}};
  for (const Case& c : cases) {
    for (bool built : {false, true}) {
      SCOPED_TRACE(std::to_string(c.tiles) + (built ? " tiles, built" : " tiles, saved"));
      auto outcome = Run(1, 1, built ? BuiltMove(c.tiles) : ZvMainGameRun::FromFile(Write(MoveProgram(c.tiles))), 30);
      ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(outcome)) << std::get<ZvLevelCheckError>(outcome).what;
      const auto& result = std::get<ZvLevelCheckResult>(outcome);
      EXPECT_EQ(result.ResultName(), c.result);
      EXPECT_EQ(result.tileX, 4);
      EXPECT_EQ(result.tileZ, c.tileZ);
      EXPECT_EQ(result.facing, "Up");
      EXPECT_EQ(result.frames, c.frames);
      EXPECT_EQ(result.programBlocks, 2);
      EXPECT_EQ(result.codingBlockCount, 1);
      EXPECT_EQ(result.stars, c.stars);
    }
  }
}

// 5-4's reference rests a random while: one seed plays the same frames
// every time, and another seed draws other rests.
TEST_F(MainGameRun, TheSameSeedPlaysTheSameFrames) {
  struct Case {
    std::uint32_t seed;
    int frames;
    int codingBlockCount;
  } cases[] = {{1, 1274, 4}, {1, 1274, 4}, {7, 1204, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    auto outcome = Run(5, 4, ZvMainGameRun::FromFile(Solution("Level05-04")), 60, c.seed);
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(outcome)) << std::get<ZvLevelCheckError>(outcome).what;
    const auto& result = std::get<ZvLevelCheckResult>(outcome);
    EXPECT_EQ(result.ResultName(), "clear");
    EXPECT_EQ(result.frames, c.frames);
    EXPECT_EQ(result.codingBlockCount, c.codingBlockCount);
  }
}

// The runner's stars come from the scene's one clock, which a level starts
// at its board's time. 1-1's reference clears about six seconds after the
// level opens, so boards that start 233, 234 and 235 seconds in clear at
// 3:59, 4:00 and 4:01: the same carry and star edges as the window's table.
TEST_F(MainGameRun, TheStarsOfAClearAreTheSceneClocksAtTheEdges) {
  struct Case {
    int startSeconds;
    int stars;
  } cases[] = {{233, 3}, {234, 3}, {235, 2}, {294, 2}, {295, 1}, {894, 1}, {895, 0}};
  std::filesystem::copy(Corvel::Resources::Root(), folder.Path() / "store", std::filesystem::copy_options::recursive);
  const std::filesystem::path level = folder.Path() / "store/01. Levels/Level01-01.level";
  std::string text;
  {
    std::ifstream in(level);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t time = text.find("\ntime 0\n");
  ASSERT_NE(time, std::string::npos);
  Corvel::Resources::SetRoot(folder.Path() / "store");
  for (const Case& c : cases) {
    SCOPED_TRACE("a board that starts " + std::to_string(c.startSeconds) + " s in");
    std::string board = text;
    board.replace(time, 8, "\ntime " + std::to_string(c.startSeconds) + "\n");
    std::ofstream(level) << board;
    Corvel::Resources::ClearCache();
    auto outcome = Run(1, 1, ZvMainGameRun::FromFile(Solution("Level01-01")), 30);
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(outcome)) << std::get<ZvLevelCheckError>(outcome).what;
    const auto& result = std::get<ZvLevelCheckResult>(outcome);
    EXPECT_EQ(result.ResultName(), "clear");
    EXPECT_EQ(result.stars, c.stars);
  }
  Corvel::Resources::SetRoot({});
  Corvel::Resources::ClearCache();
}

TEST_F(MainGameRun, WhatCannotBeRunIsReportedNotRun) {
  MalformedLevelStore store;
  struct Case {
    const char* what;
    int stage;
    int level;
    std::string program;
    const char* message;
  } cases[] = {
      {"no such level", 9, 9, MoveProgram(1), "Level09-09"},
      {"a malformed level", MalformedLevelStore::kStage, MalformedLevelStore::kLevel, MoveProgram(1),
       "01. Levels/Level07-01 cannot be played: 비어 있는 타일이 있습니다. 4x4"},
      {"a broken program", 1, 1, "<Block><blockName>", "does not load"},
  };
  for (const Case& c : cases) {
    auto outcome = Run(c.stage, c.level, ZvMainGameRun::FromFile(Write(c.program)), 5);
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckError>(outcome)) << c.what;
    EXPECT_NE(std::get<ZvLevelCheckError>(outcome).what.find(c.message), std::string::npos)
        << c.what << ": " << std::get<ZvLevelCheckError>(outcome).what;
  }
}

} // namespace
