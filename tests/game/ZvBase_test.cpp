/*
 * Pins how ZvBase converts between world positions, tiles and whole-number indices, through plain
 * static calls that need no engine world.
 */
#include "game/ZvBase.h"

#include <gtest/gtest.h>

#include "support/ParamNames.h"

namespace {

using Corvel::Vector3;
using Halvorn::Zarvo::ZvBase;

struct WorldToTileCase {
  float world;
  float tile;
};

class WorldToTileTest : public ::testing::TestWithParam<WorldToTileCase> {};

// The rows fit adding a half and then truncating: -1.2 becomes -0.7 and gives 0, where rounding to
// nearest would give -1. X and Y run over one table, so both axes must keep the same rule.
TEST_P(WorldToTileTest, TruncatesTowardZero) {
  EXPECT_EQ(ZvBase::WorldToTileX(GetParam().world), GetParam().tile);
  EXPECT_EQ(ZvBase::WorldToTileY(GetParam().world), GetParam().tile);
}

INSTANTIATE_TEST_SUITE_P(Edges, WorldToTileTest,
                         ::testing::Values(WorldToTileCase{-1.2f, 0.0f}, WorldToTileCase{-1.6f, -1.0f},
                                           WorldToTileCase{-1.5f, -1.0f}, WorldToTileCase{0.0f, 0.0f},
                                           WorldToTileCase{0.49f, 0.0f}, WorldToTileCase{0.5f, 1.0f},
                                           WorldToTileCase{8.49f, 8.0f}, WorldToTileCase{8.5f, 9.0f}),
                         [](const auto& row) { return "At" + ZarvoTest::NumberName(row.param.world); });

TEST(ZvBaseTest, WorldToTileDropsTheHeight) {
  EXPECT_EQ(ZvBase::WorldToTile({3.2f, 7.0f, 4.6f}), (Vector3{3.0f, 0.0f, 5.0f}));
}

TEST(ZvBaseTest, UnitsStandJustBelowTheTilesGridPointsDoNot) {
  EXPECT_EQ(ZvBase::TileToWorld(Vector3{3.0f, 0.0f, 4.0f}), (Vector3{3.0f, -0.05f, 4.0f}));
  EXPECT_EQ(ZvBase::TileToWorld(3, 4), (Vector3{3.0f, 0.0f, 4.0f}));
}

// Converting a float beyond int's range is undefined in C++, so far-off values must stop at plus
// or minus 1000000.
TEST(ZvBaseTest, IndexOfAFarOffCoordinateDoesNotOverflow) {
  EXPECT_EQ(ZvBase::ToIndex(-0.9f), 0);
  EXPECT_EQ(ZvBase::ToIndex(7.0f), 7);
  EXPECT_EQ(ZvBase::ToIndex(3.0e30f), 1000000);
  EXPECT_EQ(ZvBase::ToIndex(-3.0e30f), -1000000);
}

} // namespace
