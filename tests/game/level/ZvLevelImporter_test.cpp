#include "game/level/ZvLevelImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/stage/ZvMapUnit.h"
#include "game/stage/ZvMonster_Cant.h"
#include "game/stage/ZvMonster_Rex.h"
#include "game/stage/ZvStageCodeBlocks.h"
#include "game/stage/StageFixture.h"
#include "game/stage/ZvTileMap.h"

namespace {

using Corvel::Ref;
using Corvel::Resources;
using Corvel::SceneObject;
using Halvorn::Zarvo::ZvLevelImporter;

// Stands in for the monster behaviours: the fields a monster's line fills.
class TestMonster : public Halvorn::Zarvo::ZvMapUnit {
public:
  int MonsterType = 0;
  // The tile one step ahead of the monster: at (4, 4) facing Down it is (4, 3).
  Ref<Halvorn::Zarvo::ZvTileMap> AttackTile;
  // Holds the tiles given after `route`, in order, so `route 0 6 5 6` gives two entries and not
  // one for each tile walked.
  std::vector<Ref<Halvorn::Zarvo::ZvTileMap>> MonsterRoute;
};

// The type name must match the one the fixture registers. The controller is needed too, because a
// Rex whose controller lacks the attack animation is refused.
constexpr std::string_view kRex = R"({"name": "Rex", "components": [{"type": "TestMonster"},
  {"type": "AnimationController", "fields": {"controller": "03. Models/Rex"}}]})";
constexpr std::string_view kCant = R"({"name": "Cant", "components": [{"type": "TestMonster"},
  {"type": "AnimationController", "fields": {"controller": "03. Models/Cant"}}]})";
// A Rex that would play the Scal's animations, which lack the Rex's attack.
constexpr std::string_view kRexAsScal = R"({"name": "Rex", "components": [{"type": "TestMonster"},
  {"type": "AnimationController", "fields": {"controller": "03. Models/Scal"}}]})";
// The comment and the blank line yield nothing, while Repeat counts twice, so this set makes three
// blocks.
constexpr std::string_view kSet = "# offered\nBlocks/Repeat\n\nBlocks/Repeat\nBlocks/WhenPlayClicked\n";

// Start near left, goal far right, a Rex at (4, 4) and a Cant's start at (0, 6).
constexpr std::string_view kGrid =
    "grid\n........E\n.........\nC........\n.........\n....R....\n.........\n.........\n.........\nS........\n"
    "start Up\n";

std::string Level(std::string_view tail) { return std::string(kGrid) + std::string(tail); }

class ZvLevelImporterTest : public ZarvoTest::StageFixture {
protected:
  // Runs for each test, since googletest builds a new fixture every time. The strings here are the
  // names by which templates and the importer reach the type and its fields, so they must stay
  // equal to those in kRex and kCant.
  ZvLevelImporterTest() {
    Corvel::TypeRegistry::Instance()
        .Register<TestMonster>("TestMonster")
        .Base<Halvorn::Zarvo::ZvMapUnit>()
        .Field("MonsterType", &TestMonster::MonsterType)
        .Field("AttackTile", &TestMonster::AttackTile)
        .Field("MonsterRoute", &TestMonster::MonsterRoute);
  }

  // Imports `level` as "01. Levels/Level09-01" beside a good block set.
  SceneObject* Import(std::string_view level) {
    // Taken before UseStore, because afterwards the root is the temporary store, which has no
    // shipped Blocks folder to copy from.
    const std::filesystem::path blocks = Resources::Root() / "Blocks";
    // The level and its block set share the number 09-01. A level whose set is absent is refused,
    // so both are written even for tests that look only at units.
    UseStore({{"01. Levels/Level09-01.level", level},
              {"01. Levels/StageCodeBlocks09-01.blockset", kSet},
              {"02. Units/Rex.json", kRex},
              {"02. Units/Cant.json", kCant}});
    // The lines of kSet name templates under Blocks/, so the set can be built only once that
    // folder is in the store.
    std::filesystem::copy(blocks, store.Path() / "Blocks", std::filesystem::copy_options::recursive);
    return Resources::InstantiateTemplate("01. Levels/Level09-01");
  }
};

TEST_F(ZvLevelImporterTest, ShippedLevelsAndBlockSetsImportCleanly) {
  for (const char* level : {"01-01", "01-02", "01-03"}) {
    SCOPED_TRACE(level);
    SceneObject* board = Resources::InstantiateTemplate(std::string("01. Levels/Level") + level);
    ASSERT_NE(board, nullptr);
    // A board is 9 by 9 tiles.
    EXPECT_EQ(board->FindChild("TileMaps")->ChildCount(), 81);
    SceneObject* set = Resources::InstantiateTemplate(std::string("01. Levels/StageCodeBlocks") + level);
    ASSERT_NE(set, nullptr);
    EXPECT_GE(set->ChildCount(), 2);
  }
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A pupil must tell the path from the walls at a glance on every land: the
// road and the wall of each stage's board differ clearly in brightness.
TEST_F(ZvLevelImporterTest, RoadAndWallStandApartOnEveryLand) {
  for (const char* level : {"01-01", "03-01", "05-01"}) {
    SCOPED_TRACE(level);
    SceneObject* board = Resources::InstantiateTemplate(std::string("01. Levels/Level") + level);
    ASSERT_NE(board, nullptr);
    // Brightness cannot fall below zero for ordinary colours, so a value still at -1 means the
    // board had no tile of that type. The two ASSERT_GE checks below catch this before the
    // difference is judged.
    float road = -1.0f, wall = -1.0f;
    for (auto* tile : board->FindChild("TileMaps")->GetComponentsInChildren<ZvTileMap>()) {
      Corvel::Color c = tile->Owner()->FindChild("Ground")->GetComponent<Corvel::MeshRenderer>()->GetColor();
      // Weighs green most and blue least, as the eye does. The weights add up to 1, so white gives
      // 1 and pure blue only 0.11.
      float brightness = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      if (tile->TileType == eTileMapType::Road) road = brightness;
      if (tile->TileType == eTileMapType::Block) wall = brightness;
    }
    ASSERT_GE(road, 0.0f);
    ASSERT_GE(wall, 0.0f);
    // The difference is signed: a wall brighter than the road fails, however far apart the two
    // are.
    EXPECT_GT(road - wall, 0.25f);
  }
}

TEST_F(ZvLevelImporterTest, TheShippedRexAndCantGetTheirTilesFromTheLevel) {
  // Level 2-5: a Rex at (4, 6) facing down. Level 5-5: a Cant walking row 2
  // from x = 1 to 7.
  SceneObject* rexBoard = Resources::InstantiateTemplate("01. Levels/Level02-05");
  SceneObject* cantBoard = Resources::InstantiateTemplate("01. Levels/Level05-05");
  ASSERT_TRUE(rexBoard && cantBoard);
  auto* rex = rexBoard->GetComponentInChildren<Halvorn::Zarvo::ZvMonster_Rex>();
  auto* cant = cantBoard->GetComponentInChildren<Halvorn::Zarvo::ZvMonster_Cant>();
  ASSERT_TRUE(rex && cant);
  ASSERT_TRUE(rex->AttackTile);
  // Down lowers z, so from (4, 6) the tile ahead is (4, 5).
  EXPECT_EQ(rex->AttackTile->TilePosition(), (Corvel::Vector3{4, 0, 5}));
  // Only the two ends of the walk are stored, not the seven tiles from x = 1 to 7.
  ASSERT_EQ(cant->MonsterRoute.size(), 2u);
  EXPECT_EQ(cant->MonsterRoute[0]->TilePosition(), (Corvel::Vector3{1, 0, 2}));
  EXPECT_EQ(cant->MonsterRoute[1]->TilePosition(), (Corvel::Vector3{7, 0, 2}));
}

TEST_F(ZvLevelImporterTest, MonstersGetTheirAttackTileAndTheCantItsRoute) {
  // The first unit matches the R in the grid at (4, 4) and the second the C at (0, 6). The checks
  // below expect the monsters in the order of these lines.
  SceneObject* made = Import(Level("unit Rex 4 4 facing Down\nunit Cant 0 6 facing Right route 0 6 5 6\n"));
  ASSERT_NE(made, nullptr) << Errors().front();
  std::vector<TestMonster*> monsters = made->GetComponentsInChildren<TestMonster>();
  ASSERT_EQ(monsters.size(), 2u);
  ASSERT_TRUE(monsters[0]->AttackTile);
  EXPECT_EQ(monsters[0]->AttackTile->TilePosition(), (Corvel::Vector3{4, 0, 3}));
  EXPECT_EQ(monsters[0]->MonsterType, 1);
  // Facing Down is -z. The comparison allows a small error because the direction is a
  // floating-point result.
  EXPECT_NEAR(monsters[0]->ForwardDirection().z, -1.0f, 1e-5f);
  // The unit stands slightly below y = 0, while the tile positions above have y = 0.
  EXPECT_EQ(monsters[0]->Position(), (Corvel::Vector3{4, -0.05f, 4}));
  ASSERT_EQ(monsters[1]->MonsterRoute.size(), 2u);
  EXPECT_EQ(monsters[1]->MonsterRoute[1]->TilePosition(), (Corvel::Vector3{5, 0, 6}));
  // Right raises x, so the Cant at (0, 6) has its attack tile at (1, 6), which is separate from
  // the end of its route at (5, 6).
  EXPECT_EQ(monsters[1]->AttackTile->TilePosition(), (Corvel::Vector3{1, 0, 6}));
}

TEST_F(ZvLevelImporterTest, BlockSetsCopyEachBlockOnceListed) {
  // Called only to fill the store; the board it returns is not used.
  Import(Level(""));
  SceneObject* set = Resources::InstantiateTemplate("01. Levels/StageCodeBlocks09-01");
  ASSERT_NE(set, nullptr) << Errors().front();
  EXPECT_EQ(set->ChildCount(), 3);
}

// The cap, the budget and the shortest program live on the set's root, so
// the blocks stay the set's only children; a set with one of them has none
// of the others.
TEST_F(ZvLevelImporterTest, ALargestNumberAndABudgetLineCapTheSetsNumbersAndBlocks) {
  const std::filesystem::path blocks = Resources::Root() / "Blocks";
  // Between them the sets place a setting before, after and around the block lines, and one has
  // spaces on both sides of it, so neither position nor padding may matter. The last set also
  // gives 0 as a largest number, which must be kept as a value.
  UseStore({{"01. Levels/StageCodeBlocks09-01.blockset", kSet},
            {"01. Levels/StageCodeBlocks09-02.blockset", "Blocks/Repeat\n  largest-number 4  \n"},
            {"01. Levels/StageCodeBlocks09-03.blockset", "max-blocks 7\nBlocks/Repeat\n"},
            {"01. Levels/StageCodeBlocks09-04.blockset",
             "largest-number 0\nBlocks/Repeat\nmax-blocks 12\nshortest-program 9\n"}});
  std::filesystem::copy(blocks, store.Path() / "Blocks", std::filesystem::copy_options::recursive);
  using Halvorn::Zarvo::ZvStageCodeBlocks;
  struct Setting {
    const char* set;
    int largest;
    int budget;
    int shortest;
  };
  // The value expected for a setting that its file does not give.
  constexpr int kNone = ZvStageCodeBlocks::kNone;
  for (Setting setting : {Setting{"09-02", 4, kNone, kNone}, Setting{"09-03", kNone, 7, kNone},
                          Setting{"09-04", 0, 12, 9}}) {
    SceneObject* capped = Resources::InstantiateTemplate(std::string("01. Levels/StageCodeBlocks") + setting.set);
    // Errors() may be empty even when the import fails, so front() is guarded here.
    ASSERT_NE(capped, nullptr) << setting.set << ": " << (Errors().empty() ? "" : Errors().front());
    // Setting lines must not turn into children: 09-04 has three of them and one block, and still
    // has one child.
    EXPECT_EQ(capped->ChildCount(), 1) << setting.set;
    auto* cap = capped->GetComponent<ZvStageCodeBlocks>();
    ASSERT_NE(cap, nullptr) << setting.set;
    EXPECT_EQ(cap->LargestNumber, setting.largest) << setting.set;
    EXPECT_EQ(cap->MaxBlocks, setting.budget) << setting.set;
    EXPECT_EQ(cap->ShortestProgram, setting.shortest) << setting.set;
  }
  SceneObject* plain = Resources::InstantiateTemplate("01. Levels/StageCodeBlocks09-01");
  ASSERT_NE(plain, nullptr);
  // A set without setting lines carries no component at all, so a reader of these limits must
  // allow for null.
  EXPECT_EQ(plain->GetComponent<Halvorn::Zarvo::ZvStageCodeBlocks>(), nullptr);
}

// One faulty file and the error it must give. Empty `content` means the file is deleted instead of
// written, and empty `says` selects the message for a missing block set.
struct BadFile {
  const char* what;
  std::string path;
  std::string content;
  const char* says;
};

TEST_F(ZvLevelImporterTest, BadFilesLogOneErrorNamingFileAndLineAndBuildNothing) {
  std::string shortRow = Level("");
  // Drops one tile from the row of the Rex, leaving eight. That row is the sixth line of the file,
  // after `grid` and four rows.
  shortRow.replace(shortRow.find("....R...."), 9, "....R...");
  const BadFile files[] = {
      {"a row too short", "01. Levels/Level09-01.level", shortRow, "Level09-01.level:6: a grid row has 9 tiles"},
      {"unknown unit", "01. Levels/Level09-01.level", Level("unit Dragon 1 1\n"),
       "Level09-01.level:12: unknown unit kind"},
      {"unit off the board", "01. Levels/Level09-01.level", Level("unit Meat 1 9\n"),
       "Level09-01.level:12: the Meat at 1x9 stands off the board"},
      {"a rock on the road", "01. Levels/Level09-01.level", Level("unit Rock 1 1\n"),
       "Level09-01.level:12: a Rock cannot stand on the road tile"},
      {"block set missing", "01. Levels/StageCodeBlocks09-01.blockset", "", ""},
      {"unknown block", "01. Levels/StageCodeBlocks09-01.blockset", "Blocks/Repeat\n\nBlocks/Fly\n",
       "StageCodeBlocks09-01.blockset:3: there is no block template Blocks/Fly"},
      {"a largest number that is no whole number", "01. Levels/StageCodeBlocks09-01.blockset",
       "Blocks/Repeat\nlargest-number 2.5\n", "StageCodeBlocks09-01.blockset:2: largest-number needs a whole number"},
      {"a negative largest number", "01. Levels/StageCodeBlocks09-01.blockset", "largest-number -1\n",
       "StageCodeBlocks09-01.blockset:1: largest-number needs a whole number"},
      {"a largest number given twice", "01. Levels/StageCodeBlocks09-01.blockset",
       "largest-number 4\nBlocks/Repeat\nlargest-number 5\n",
       "StageCodeBlocks09-01.blockset:3: largest-number is given twice"},
      {"a budget that is no number", "01. Levels/StageCodeBlocks09-01.blockset", "Blocks/Repeat\nmax-blocks many\n",
       "StageCodeBlocks09-01.blockset:2: max-blocks needs a whole number"},
      {"a budget given twice", "01. Levels/StageCodeBlocks09-01.blockset", "max-blocks 4\nmax-blocks 4\n",
       "StageCodeBlocks09-01.blockset:2: max-blocks is given twice"},
  };
  for (const BadFile& file : files) {
    SCOPED_TRACE(file.what);
    ZarvoTest::TempFolder folder;
    // Each pass starts from a good level and a good set and then spoils one file, so the single
    // error expected can come only from that file.
    folder.Write("01. Levels/Level09-01.level", Level(""));
    folder.Write("01. Levels/StageCodeBlocks09-01.blockset", kSet);
    std::filesystem::copy(Resources::Root() / "Blocks", folder.Path() / "Blocks",
                          std::filesystem::copy_options::recursive);
    if (file.content.empty()) {
      std::filesystem::remove(folder.Path() / file.path);
    } else {
      folder.Write(file.path, file.content);
    }
    // Kept so that the end of the pass can restore it; the next pass copies Blocks from the
    // current root again.
    std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(folder.Path());
    // Clears what earlier passes logged, so the count of one error below belongs to this file
    // alone.
    log->Clear();
    std::size_t before = world->ObjectCount();
    // A faulty set is loaded directly. A deleted set is tested by loading the level, since it is
    // the level's import that reports it.
    bool isSet = file.path.find("blockset") != std::string::npos && !file.content.empty();
    SceneObject* made = Resources::InstantiateTemplate(isSet ? "01. Levels/StageCodeBlocks09-01"
                                                             : "01. Levels/Level09-01");
    EXPECT_EQ(made, nullptr);
    // A refused file must leave no half-built objects behind, even when the fault comes after
    // lines that were good.
    EXPECT_EQ(world->ObjectCount(), before);
    ASSERT_EQ(Errors().size(), 1u);
    const char* says = *file.says ? file.says : "Level09-01.level: the level's block set 01. Levels/StageCodeBlocks09-01";
    EXPECT_NE(Errors()[0].find(says), std::string::npos) << Errors()[0];
    Resources::SetRoot(previous);
  }
}

// The template loads, but its only component is no monster, so the fault is reported at the unit's
// line in the level.
TEST_F(ZvLevelImporterTest, AMonsterTemplateWithoutItsFieldsIsRefused) {
  UseStore({{"01. Levels/Odd.level", Level("unit Rex 4 4\n")},
            {"02. Units/Rex.json", R"({"name": "Rex", "components": [{"type": "ZvMapObject"}]})"}});
  EXPECT_EQ(Resources::InstantiateTemplate("01. Levels/Odd"), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Odd.level:12: the unit template 02. Units/Rex has no monster"), std::string::npos)
      << Errors()[0];
}

TEST_F(ZvLevelImporterTest, AMonsterWhoseControllerLacksItsAttackIsRefused) {
  UseStore({{"01. Levels/Odd.level", Level("unit Rex 4 4\n")}, {"02. Units/Rex.json", kRexAsScal}});
  EXPECT_EQ(Resources::InstantiateTemplate("01. Levels/Odd"), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Odd.level:12: the controller 03. Models/Scal of 02. Units/Rex lacks"), std::string::npos)
      << Errors()[0];
  // The message must name the missing animation as well as the controller.
  EXPECT_NE(Errors()[0].find("Monster_Attack"), std::string::npos) << Errors()[0];
}

TEST_F(ZvLevelImporterTest, AMissingUnitTemplateIsAFaultOfItsLine) {
  std::string grid = Level("unit Scal 4 4\n");
  // Swaps the grid's R for an L to go with the Scal on the unit line. The row keeps its nine
  // tiles, so the grid itself raises no error.
  grid.replace(grid.find("....R...."), 9, "....L....");
  UseStore({{"01. Levels/Odd.level", grid}});
  // Makes sure the template is absent. remove() just returns false if there was no such file.
  std::filesystem::remove(store.Path() / "02. Units/Scal.json");
  EXPECT_EQ(Resources::InstantiateTemplate("01. Levels/Odd"), nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Odd.level:12: there is no unit template 02. Units/Scal"), std::string::npos)
      << Errors()[0];
}

// The folder is kept and `Level` becomes `StageCodeBlocks`, but only for names with two digits on
// each side of the dash; other names give an empty path.
TEST(ZvLevelImporterPathTest, BlockSetBesideItsLevel) {
  EXPECT_EQ(ZvLevelImporter::BlockSetPathOf("01. Levels/Level01-02"), "01. Levels/StageCodeBlocks01-02");
  EXPECT_EQ(ZvLevelImporter::BlockSetPathOf("Level12-05"), "StageCodeBlocks12-05");
  EXPECT_EQ(ZvLevelImporter::BlockSetPathOf("01. Levels/EveryTile"), "");
  EXPECT_EQ(ZvLevelImporter::BlockSetPathOf("01. Levels/Level1-2"), "");
}

} // namespace
