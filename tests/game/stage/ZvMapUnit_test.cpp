/*
 * Checks the behaviour that map units share: throw and angle arithmetic, finding and snapping to
 * tiles, hit points and range. The arithmetic is tested through static functions without a world.
 * The other tests open a shipped level for its tiles and place bare units on it with Make, so no
 * unit template is involved.
 */
#include "game/stage/ZvMapUnit.h"

#include <gtest/gtest.h>

#include "game/stage/ZvMapItem.h"
#include "game/stage/StageFixture.h"

namespace {

using Corvel::Vector3;
using Halvorn::Zarvo::eDamageType;
using Halvorn::Zarvo::eTileState;
using Halvorn::Zarvo::ZvMapItem;
using Halvorn::Zarvo::ZvMapObject;
using Halvorn::Zarvo::ZvMapUnit;

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(ZvMapUnitGeometryTest, ThrowSpeedReachesTheTargetUnderGravity) {
  // Each horizontal speed is distance over time, and the vertical one adds half of gravity times
  // the time. One second gives 0 + 9.81 / 2 = 4.905; a rise of 2 in two seconds gives 1 + 9.81 =
  // 10.81.
  ExpectNear(ZvMapUnit::calculateBestThrowSpeed({0, 0, 0}, {3, 0, 4}, 1.0f), {3, 4.905f, 4});
  ExpectNear(ZvMapUnit::calculateBestThrowSpeed({1, 1, 1}, {1, 3, 1}, 2.0f), {0, 10.81f, 0});
}

TEST(ZvMapUnitGeometryTest, AnglesBetweenDirections) {
  EXPECT_NEAR(ZvMapUnit::GetAngle({0, 0, 0}, {0, 0, 5}, {1, 0, 0}), 90.0f, 1e-3f);
  EXPECT_NEAR(ZvMapUnit::GetAngle({1, 0, 1}, {2, 0, 2}, {1, 0, 1}), 0.0f, 1e-3f);
  EXPECT_EQ(ZvMapUnit::GetAngle({1, 0, 1}, {1, 0, 1}, {1, 0, 0}), 0.0f);  // no direction to the target
}

class ZvMapUnitTest : public ZarvoTest::StageFixture {
protected:
  ZvMapUnitTest() { board = OpenLevel("01. Levels/Level01-01"); }

  template <class T>
  T* Make(Vector3 at) {
    Corvel::SceneObject* object = Corvel::SceneObject::Create("Unit");
    // The position is set before the component is added, so the unit is in place from its first
    // moment.
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<T>();
  }

  ZvStageGameMap* board = nullptr;
};

TEST_F(ZvMapUnitTest, StandsOnTheTileUnderItOrNoneOffTheGrid) {
  ASSERT_NE(board, nullptr);
  // Both coordinates round to the nearest whole number: 3.4 becomes 3 and 5.6 becomes 6.
  auto* unit = Make<ZvMapUnit>({3.4f, -0.05f, 5.6f});
  EXPECT_EQ(unit->TilePosition(), (Vector3{3, 0, 6}));
  ASSERT_NE(unit->CurrentTileMap(), nullptr);
  EXPECT_EQ(unit->CurrentTileMap()->TilePosition(), (Vector3{3, 0, 6}));
  unit->SnapTileMap();
  EXPECT_EQ(unit->Position(), (Vector3{3, -0.05f, 6}));
  unit->GetTransform()->SetPosition({-2, 0, 4});
  EXPECT_EQ(unit->CurrentTileMap(), nullptr);  // unlike the death check, no clamp
}

TEST_F(ZvMapUnitTest, HitPointsStartFullAndHitsTakeThemAway) {
  ASSERT_NE(board, nullptr);
  auto* unit = Make<ZvMapUnit>({1, 0, 1});
  EXPECT_FLOAT_EQ(unit->HP(), 100.0f);
  unit->OnHit(eDamageType::Splash, 60.0f);
  EXPECT_TRUE(unit->IsLive());
  unit->OnHit(eDamageType::Direct, 40.0f);
  // 60 and 40 use up exactly 100, and a unit with no points left counts as dead.
  EXPECT_FALSE(unit->IsLive());
  // From (1, 1) to (4, 5) is 3 across and 4 along, so the distance is 5.
  EXPECT_FLOAT_EQ(unit->Distance(Vector3{4, 0, 5}), 5.0f);
  EXPECT_TRUE(unit->InRange({4, 0, 5}, 5.01f));
  // The limit is exclusive: a target at exactly the range is outside it.
  EXPECT_FALSE(unit->InRange({4, 0, 5}, 5.0f));
}

TEST_F(ZvMapUnitTest, ItemsAndObjectsCannotBeHurt) {
  ASSERT_NE(board, nullptr);
  auto* item = Make<ZvMapItem>({1, 0, 1});
  auto* rock = Make<ZvMapObject>({2, 0, 1});
  item->OnHit(eDamageType::Direct, 50000.0f);
  rock->OnHit(eDamageType::Direct, 50000.0f);
  // The hit is five times the 10000 points, so an unchanged value shows that it was ignored and
  // not just survived.
  EXPECT_FLOAT_EQ(item->HP(), 10000.0f);
  EXPECT_FLOAT_EQ(rock->HP(), 10000.0f);
  EXPECT_TRUE(item->IsLive() && rock->IsLive());
}

TEST_F(ZvMapUnitTest, TilesReadTheirStateAndSnapAndResetForAuthoring) {
  ASSERT_NE(board, nullptr);
  ZvTileMap* road = board->GetTileMap(4, 2);
  ZvTileMap* start = board->StartTile();
  EXPECT_EQ(road->State(), eTileState::Path);
  EXPECT_EQ(start->State(), eTileState::Empty);
  road->GetTransform()->SetPosition({4.3f, 0.2f, 1.8f});
  road->SnapTileMap();
  // A tile snaps to height 0, whereas the unit above ends at -0.05.
  EXPECT_EQ(road->Position(), (Vector3{4, 0, 2}));
  start->Reset();
  EXPECT_EQ(start->TileType, eTileMapType::Block);
  EXPECT_EQ(start->MoveDirection, Halvorn::Zarvo::eMoveDirection::None);
}

} // namespace
