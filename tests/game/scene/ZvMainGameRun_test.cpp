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
  return "<Block><blockName>WhenPlayClicked</blockName><position>(0.00, 0.00, 0.00)</position>"
         "<isVariable>false</isVariable><varName /><sections><Section><childBlocks><Block>"
         "<blockName>MoveForward</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false</isVariable>"
         "<varName /><sections><Section><childBlocks></childBlocks><inputs><Input><isOperation>false</isOperation>"
         "<value>" +
         std::to_string(tiles) +
         "</value></Input></inputs></Section></sections></Block></childBlocks><inputs></inputs></Section></sections>"
         "</Block>\n#\n";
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
    world = std::make_unique<Corvel::World>();
    auto outcome = ZvMainGameRun::Run(1, 1, Write(MoveProgram(c.tiles)), 30);
    ASSERT_TRUE(std::holds_alternative<ZvLevelCheckResult>(outcome)) << std::get<ZvLevelCheckError>(outcome).what;
    const auto& result = std::get<ZvLevelCheckResult>(outcome);
    EXPECT_EQ(result.ResultName(), c.result) << c.tiles;
    EXPECT_EQ(result.tileX, 4);
    EXPECT_EQ(result.tileZ, c.tileZ) << c.tiles;
    EXPECT_EQ(result.programBlocks, 2);
    EXPECT_EQ(result.stars, c.tiles == 6 ? 3 : 0);
  }
}

TEST_F(MainGameRun, AMissingLevelOrABrokenProgramIsReportedNotRun) {
  auto noLevel = ZvMainGameRun::Run(9, 9, Write(MoveProgram(1)), 5);
  ASSERT_TRUE(std::holds_alternative<ZvLevelCheckError>(noLevel));
  EXPECT_NE(std::get<ZvLevelCheckError>(noLevel).what.find("Level09-09"), std::string::npos);
  auto broken = ZvMainGameRun::Run(1, 1, Write("<Block><blockName>"), 5);
  ASSERT_TRUE(std::holds_alternative<ZvLevelCheckError>(broken));
  EXPECT_NE(std::get<ZvLevelCheckError>(broken).what.find("does not load"), std::string::npos);
}

} // namespace
