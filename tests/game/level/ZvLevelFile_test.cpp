/*
 * Feeds small level texts to the parser and checks both outcomes it can give: a filled level
 * description, or an error with a line number and a message. The valid texts and many of the
 * faulty ones are built from one shared grid, so expected tiles and line numbers depend on that
 * grid's exact layout. Accepted texts are checked through the description's tiles, settings, units
 * and boards. Rejected texts run through one parameterized test fed by a table of faults. The last
 * tests cover the wording of an error and the mapping between tile kinds and characters.
 */
#include "game/level/ZvLevelFile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ParamNames.h"

namespace {

using Halvorn::Zarvo::eMoveDirection;
using Halvorn::Zarvo::eTileMapType;
using Halvorn::Zarvo::ZvLevelDescription;
using Halvorn::Zarvo::ZvLevelError;
using Halvorn::Zarvo::ZvLevelFile;
using Halvorn::Zarvo::ZvTileCoord;

// The start at the near left corner, the goal at the far right, a Rex in the
// middle facing down, a Cant on row 6.
constexpr const char* kGrid = R"(grid
........E
.........
C........
.........
....R....
.........
.........
.........
S........
)";

std::string Level(const std::string& tail) { return std::string(kGrid) + "start Up\n" + tail; }

TEST(ZvLevelFileTest, RowsReadLikeTheBoardSeenFromAbove) {
  auto result = ZvLevelFile::Parse(Level("time 12.5\nmeat 2\nsky Skies/Desert\n"));
  // The message reads the error alternative just when the check fails, and the assertion then
  // leaves the test before the std::get below could throw on the wrong alternative.
  ASSERT_TRUE(std::holds_alternative<ZvLevelDescription>(result)) << std::get<ZvLevelError>(result).what;
  const auto& level = std::get<ZvLevelDescription>(result);
  EXPECT_EQ(level.TileAt({0, 0}), eTileMapType::Start);
  // Coordinates are x then z, with z counted from the bottom row upwards. The E is the ninth
  // character of the first row written, so it lands on 8,8, while the S in the last row is 0,0.
  EXPECT_EQ(level.TileAt({8, 8}), eTileMapType::End);
  EXPECT_EQ(level.TileAt({4, 4}), eTileMapType::Monster_Rex);
  EXPECT_EQ(level.TileAt({0, 6}), eTileMapType::Monster_Cant_Start);
  EXPECT_EQ(level.TileAt({1, 0}), eTileMapType::Road);
  EXPECT_EQ(level.startDirection, eMoveDirection::Up);
  EXPECT_FLOAT_EQ(level.gameTime, 12.5f);
  EXPECT_EQ(level.meatCount, 2);
  EXPECT_EQ(level.sky, "Skies/Desert");
}

TEST(ZvLevelFileTest, MonstersAttackTheTileTheyFaceUnlessTold) {
  auto result = ZvLevelFile::Parse(Level("unit Rex 4 4 facing Down\nunit Cant 0 6 facing Right route 0 6 5 6\n"));
  ASSERT_TRUE(std::holds_alternative<ZvLevelDescription>(result)) << std::get<ZvLevelError>(result).what;
  const auto& units = std::get<ZvLevelDescription>(result).units;
  ASSERT_EQ(units.size(), 2u);
  // With no attack tile given, it is one step from the unit in its facing: Down lowers z, so 4,4
  // gives 4,3, and Right raises x, so 0,6 gives 1,6.
  EXPECT_EQ(units[0].attackTile, (ZvTileCoord{4, 3}));
  // A unit keeps the number of the text line it was read from; this one is the first line after
  // the shared eleven.
  EXPECT_EQ(units[0].line, 12);
  EXPECT_EQ(units[1].attackTile, (ZvTileCoord{1, 6}));
  // The route is a flat list of x z pairs, so four numbers make two tiles, the first being the
  // Cant's own.
  ASSERT_EQ(units[1].route.size(), 2u);
  EXPECT_EQ(units[1].route[1], (ZvTileCoord{5, 6}));

  // An explicit attack tile wins over the facing: 3,4 lies to the left although the Rex faces
  // Down.
  auto told = ZvLevelFile::Parse(Level("unit Rex 4 4 facing Down attack 3 4\n"));
  ASSERT_TRUE(std::holds_alternative<ZvLevelDescription>(told));
  EXPECT_EQ(std::get<ZvLevelDescription>(told).units[0].attackTile, (ZvTileCoord{3, 4}));
}

// A variant brings its own grid and units; the settings are the file's.
TEST(ZvLevelFileTest, AVariantIsAnotherBoardWithTheSameSettings) {
  std::string second = kGrid;
  // The new row has the same nine characters' width, so the second grid stays valid and differs
  // from the first just in lacking the Rex.
  second.replace(second.find("....R...."), 9, ".........");
  auto result = ZvLevelFile::Parse(Level("meat 1\nunit Meat 1 0\nvariant\n" + second + "unit Meat 2 0\n"));
  ASSERT_TRUE(std::holds_alternative<ZvLevelDescription>(result)) << std::get<ZvLevelError>(result).what;
  const auto& level = std::get<ZvLevelDescription>(result);
  ASSERT_EQ(level.BoardCount(), 2u);
  // Asked directly, the description answers for its first board, which still has the Rex.
  EXPECT_EQ(level.TileAt({4, 4}), eTileMapType::Monster_Rex);
  const ZvLevelDescription board = level.Board(1);
  EXPECT_EQ(board.TileAt({4, 4}), eTileMapType::Road);
  ASSERT_EQ(board.units.size(), 1u);
  EXPECT_EQ(board.units[0].tile, (ZvTileCoord{2, 0}));
  // The meat count and start direction were written before the variant line and are not repeated
  // after it, so these values show that the variant inherits them.
  EXPECT_EQ(board.meatCount, 1);
  EXPECT_EQ(board.startDirection, eMoveDirection::Up);
  EXPECT_TRUE(board.variants.empty());
  EXPECT_EQ(level.Board(0).units[0].tile, (ZvTileCoord{1, 0}));
}

struct BadCase {
  const char* what;
  std::string text;
  // Counted from 1; 0 stands for a fault that belongs to no single line, such as a missing grid.
  int line;
  // A part of the expected message, so the rest of the wording can change without breaking the
  // case.
  const char* says;
};

class ZvLevelFileBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ZvLevelFileBadInputTest, NamesTheLineAndTheFault) {
  auto result = ZvLevelFile::Parse(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<ZvLevelError>(result));
  const ZvLevelError& error = std::get<ZvLevelError>(result);
  EXPECT_EQ(error.line, GetParam().line) << error.what;
  EXPECT_NE(error.what.find(GetParam().says), std::string::npos) << error.what;
}

std::string ShortRow() {
  std::string text = kGrid;
  text.replace(text.find("........E"), 9, "......E");
  return text + "start Up\n";
}

std::string UnknownTile() {
  std::string text = kGrid;
  text.replace(text.find("....R...."), 9, "....R..Z.");
  return text + "start Up\n";
}

// Faults in the first line after the shared text are expected on 12, and those needing a second
// line, such as a repeated time, on 13. When the text ends too early the line is one past the
// last: "grid" and one row give 3. A second grid in a variant is reported on 23, after the variant
// line on 12 and its grid on 13 to 22. Test names are made from the first field, and googletest
// needs them to be distinct.
INSTANTIATE_TEST_SUITE_P(
    Faults, ZvLevelFileBadInputTest,
    ::testing::Values(
        BadCase{"row too short", ShortRow(), 2, "this one has 7"},
        BadCase{"unknown tile", UnknownTile(), 6, "unknown tile character 'Z' in column 8"},
        BadCase{"too few rows", "grid\nS.......E\n.........\n\nstart Up\n", 4, "the grid has 2 rows"},
        BadCase{"rows run out", "grid\nS.......E\n", 3, "the grid has 1 rows"},
        BadCase{"too many rows", Level(".........\n"), 12, "more than 9 rows"},
        BadCase{"a tenth row of blocks", Level("#########\n"), 12, "more than 9 rows"},
        BadCase{"rows before the grid", "S.......E\n" + std::string(kGrid), 1, "comes before \"grid\""},
        BadCase{"no grid", "start Up\n", 0, "no grid"},
        BadCase{"no start direction", kGrid, 0, "no start direction"},
        BadCase{"no start tile", "grid\n........E\n.........\n.........\n.........\n.........\n.........\n"
                                 ".........\n.........\n.........\nstart Up\n",
                0, "no start tile"},
        BadCase{"unknown direction", std::string(kGrid) + "start North\n", 11, "unknown direction"},
        BadCase{"unknown setting", Level("colour red\n"), 12, "unknown setting \"colour\""},
        BadCase{"bad time", Level("time soon\n"), 12, "not a number of seconds"},
        BadCase{"negative time", Level("time -3\n"), 12, "not a number of seconds"},
        BadCase{"time twice", Level("time 1\ntime 2\n"), 13, "given twice"},
        BadCase{"bad meat", Level("meat 1.5\n"), 12, "not a whole number"},
        BadCase{"unknown unit", Level("unit Dragon 1 1\n"), 12, "unknown unit kind \"Dragon\""},
        BadCase{"unit off the board", Level("unit Meat 9 1\n"), 12, "at 9x1 stands off the board"},
        BadCase{"unit below the board", Level("unit Meat 1 -1\n"), 12, "stands off the board"},
        BadCase{"meat on a Rex", Level("unit Meat 4 4\n"), 12, "cannot stand on the Rex tile 4x4"},
        BadCase{"Rex on road", Level("unit Rex 1 1\n"), 12, "a Rex cannot stand on the road tile 1x1"},
        BadCase{"two on one tile", Level("unit Meat 1 1\nunit Meat 1 1\n"), 13, "two units stand on 1x1"},
        BadCase{"unit without tile", Level("unit Meat\n"), 12, "written \"unit Kind x z\""},
        BadCase{"unit with words for a tile", Level("unit Meat a b\n"), 12, "not two whole numbers"},
        BadCase{"Cant without route", Level("unit Cant 0 6 facing Right\n"), 12, "needs a route"},
        BadCase{"route off the board", Level("unit Cant 0 6 route 0 6 12 6\n"), 12, "route tile 12x6"},
        BadCase{"odd route", Level("unit Cant 0 6 route 0 6 4\n"), 12, "pairs of whole numbers"},
        BadCase{"route on a Rex", Level("unit Rex 4 4 route 4 4\n"), 12, "only a Cant"},
        BadCase{"meat that attacks", Level("unit Meat 1 1 attack 1 2\n"), 12, "no attack tile"},
        BadCase{"attack off the board", Level("unit Rex 4 4 attack 4 9\n"), 12, "attack tile 4x9"},
        BadCase{"unknown option", Level("unit Rex 4 4 angry\n"), 12, "unknown unit option \"angry\""},
        BadCase{"variant before the grid", "variant\n" + std::string(kGrid) + "start Up\n", 1,
                "a variant comes after the first board's grid"},
        BadCase{"variant without its grid", Level("variant\nunit Meat 1 1\n"), 0, "variant 2 has no grid"},
        BadCase{"variant's grid twice", Level("variant\n" + std::string(kGrid) + kGrid), 23, "a variant's grid is given twice"},
        BadCase{"a variant's unit on a Rex", Level("variant\n" + std::string(kGrid) + "unit Meat 4 4\n"), 23,
                "cannot stand on the Rex tile 4x4"},
        BadCase{"a variant without a goal", Level("variant\ngrid\n" + std::string(9, '.') + "\n" +
                                                   std::string(9, '.') + "\n.........\n.........\n.........\n"
                                                   ".........\n.........\n.........\nS........\n"),
                0, "the grid of variant 2 has no goal tile"}),
    [](const auto& row) { return ZarvoTest::CamelName(row.param.what); });

TEST(ZvLevelFileTest, ErrorsDescribeFileAndLine) {
  // A line of 0 leaves the number out, so the file name is followed directly by the message.
  EXPECT_EQ((ZvLevelError{12, "oops"}).Describe("01. Levels/Level01-01.level"), "01. Levels/Level01-01.level:12: oops");
  EXPECT_EQ((ZvLevelError{0, "oops"}).Describe("Level.level"), "Level.level: oops");
}

TEST(ZvLevelFileTest, TileCharactersRoundTrip) {
  // The bound covers kinds 0 to 13 and must grow with the enum, or a new kind goes unchecked.
  for (int k = 0; k < 14; ++k) {
    auto kind = static_cast<eTileMapType>(k);
    EXPECT_EQ(ZvLevelFile::TileKind(ZvLevelFile::TileCharacter(kind)), kind) << k;
  }
  // A character with no kind gives an empty result. The unknown tile case relies on Z as well, so
  // making it a tile means choosing another character there too.
  EXPECT_FALSE(ZvLevelFile::TileKind('Z'));
}

} // namespace
