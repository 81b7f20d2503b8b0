/*
 * Puts the dinosaur on a small board that has each kind of tile it may meet, then checks when it
 * dies, what it picks up and what a level start resets. The fixture opens the board in its
 * constructor, where gtest's fatal assertions cannot be used, so each test first asserts that it
 * exists. A typical case sets the action state, moves the dinosaur with StandAt and reads the
 * outcome from the dinosaur or from the static score and counters of ZvNetDataCenter. Table rows
 * share one board, so what one row changes is still there for the next.
 */
#include "game/stage/ZvMainAvatar.h"

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/StageFixture.h"

namespace {

using Corvel::Vector3;
using Halvorn::Zarvo::eAvatarState;
using Halvorn::Zarvo::eGameState;
using Halvorn::Zarvo::eMoveDirection;
using Halvorn::Zarvo::eTileMapType;
using Halvorn::Zarvo::ZvMapItem;

// Row 4 holds one tile of every kind the dinosaur may meet; a meat waits at
// (1, 1), a rescue egg at (8, 4) and a destroy egg at (1, 3).
constexpr std::string_view kEveryTile = R"(grid
.........
.........
.........
.........
#.FRLlcCO
.X.......
.........
.........
S.......E
start Right
unit Meat 1 1
unit EggRescue 8 4
unit EggDestroy 1 3
)";

class ZvMainAvatarTest : public ZarvoTest::StageFixture {
protected:
  ZvMainAvatarTest() {
    UseStore({{"01. Levels/EveryTile.level", kEveryTile}});
    board = OpenLevel("01. Levels/EveryTile");
  }

  // Finds an item by its tile among the board's units and skips units that are not items. A null
  // result is what the tests take as proof that an item has been picked up.
  ZvMapItem* ItemAt(int x, int z) const {
    for (auto* unit : board->AllUnits()) {
      auto* item = dynamic_cast<ZvMapItem*>(unit);
      if (item && item->TileX() == x && item->TileZ() == z) return item;
    }
    return nullptr;
  }

  ZvStageGameMap* board = nullptr;
};

struct DeathCase {
  const char* where;
  Vector3 world;
  eAvatarState doing;
  eGameState game;
  bool dies;
};

TEST_F(ZvMainAvatarTest, DiesOnDeadlyTilesOnlyWhilePlaying) {
  ASSERT_NE(board, nullptr);
  // Positions round to the nearest tile: x 0.49 is still the block at 0, and x 1.49 is still the
  // road at 1, short of the fire. Beyond the left edge the nearest tile in the row decides, so x
  // -2 is harmless in row 5 and deadly in row 4. Beyond the front or back edge the dinosaur dies
  // although the nearest tile there is road.
  const DeathCase cases[] = {
      {"block", {0, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"road", {1, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, false},
      {"fire", {2, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"fire while jumping", {2, -0.05f, 4}, eAvatarState::Jump, eGameState::Playing, false},
      {"Rex", {3, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"Scal", {4, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"before a Scal", {5, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"Cant's mark", {6, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"Cant's start", {7, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, false},
      {"half-way into the block", {0.49f, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"just short of the fire", {1.49f, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, false},
      {"off the left edge beside road", {-2, -0.05f, 5}, eAvatarState::Move, eGameState::Playing, false},
      {"off the left edge beside the block", {-2, -0.05f, 4}, eAvatarState::Move, eGameState::Playing, true},
      {"off the front edge", {4, -0.05f, -1.6f}, eAvatarState::Move, eGameState::Playing, true},
      {"off the back edge", {4, -0.05f, 8.6f}, eAvatarState::Move, eGameState::Playing, true},
      {"block while building", {0, -0.05f, 4}, eAvatarState::Idle, eGameState::Pause, false},
      {"fire in a popup", {2, -0.05f, 4}, eAvatarState::Idle, eGameState::PopUp, false},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.where);
    ZvNetDataCenter::GameState = c.game;
    // Set before StandAt, because the death check depends on it. It also brings the dinosaur back
    // from the Die state that an earlier row may have left; without it the row after a death would
    // start dead.
    dinosaur->SetActionState(c.doing);
    StandAt(c.world);
    EXPECT_EQ(dinosaur->ActionState() == eAvatarState::Die, c.dies);
  }
}

TEST_F(ZvMainAvatarTest, PicksUpMeatWhateverTheGameStateOnce) {
  ASSERT_NE(board, nullptr);
  ZvMapItem* meat = ItemAt(1, 1);
  ASSERT_NE(meat, nullptr);
  // A second collider on the same meat must not count it twice.
  meat->Owner()->AddComponent<Corvel::SphereCollider>()->SetRadius(0.3f);
  // A whole tile away the meat is out of reach, which shows that the later 10 points come from the
  // step closer.
  StandAt({1, -0.05f, 0});
  EXPECT_EQ(ZvNetDataCenter::Score, 0);
  StandAt({1, -0.05f, 0.9f});
  EXPECT_EQ(ZvNetDataCenter::Score, 10);
  EXPECT_EQ(ZvNetDataCenter::GameItemCount_Meat, 1);
  // The item has left the board's units as soon as it is picked up, so standing on its tile again
  // below adds nothing.
  EXPECT_EQ(ItemAt(1, 1), nullptr);
  StandAt({1, -0.05f, 1});
  EXPECT_EQ(ZvNetDataCenter::Score, 10);
  EXPECT_TRUE(log->Contains("OnPickup:"));
}

struct EggCase {
  const char* what;
  Vector3 standAt;
  eAvatarState doing;
  int eggX, eggZ;
  // Zero also means that the egg must still be there afterwards.
  int score;
};

TEST_F(ZvMainAvatarTest, EggsReactOnlyToTheirOwnActionFromTheTileBeside) {
  ASSERT_NE(board, nullptr);
  // The refusals come first because a successful row removes its egg from the shared board. Rows
  // five and six then use the same two eggs with the right action from one tile away.
  const EggCase cases[] = {
      {"idle beside the rescue egg", {7, -0.05f, 4}, eAvatarState::Idle, 8, 4, 0},
      {"destroying beside the rescue egg", {7, -0.05f, 4}, eAvatarState::Destroy, 8, 4, 0},
      {"rescuing beside the destroy egg", {1, -0.05f, 2}, eAvatarState::Rescue, 1, 3, 0},
      {"rescuing two tiles away", {6, -0.05f, 4}, eAvatarState::Rescue, 8, 4, 0},
      {"rescuing beside the rescue egg", {7, -0.05f, 4}, eAvatarState::Rescue, 8, 4, 10},
      {"destroying beside the destroy egg", {1, -0.05f, 2}, eAvatarState::Destroy, 1, 3, 10},
  };
  for (const EggCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The score adds up over pickups, so it is cleared to let each row expect its own 0 or 10.
    ZvNetDataCenter::Score = 0;
    dinosaur->SetActionState(c.doing);
    StandAt(c.standAt);
    EXPECT_EQ(ZvNetDataCenter::Score, c.score);
    EXPECT_EQ(ItemAt(c.eggX, c.eggZ) == nullptr, c.score > 0);
    if (c.score > 0) {
      // The egg's tile turns into road, so the dinosaur can walk on where the egg lay.
      EXPECT_EQ(board->GetTileMap(c.eggX, c.eggZ)->TileType, eTileMapType::Road);
    }
  }
  // Eggs give points but leave the meat counter alone.
  EXPECT_EQ(ZvNetDataCenter::GameItemCount_Meat, 0);
}

TEST_F(ZvMainAvatarTest, WithoutItsCapsuleItWarnsOnceAndReachesNothing) {
  ASSERT_NE(board, nullptr);
  Corvel::DestroyImmediate(dinosaur->Owner()->GetComponent<Corvel::CapsuleCollider>());
  // The avatar is given its collider separately from the component list, so both are cleared to
  // leave it without a capsule.
  dinosaur->SetMainCollider(nullptr);
  StandAt({1, -0.05f, 1});
  // Further frames, to show that the warning is not repeated in each of them. The dinosaur stands
  // on the meat, which would be worth 10 points with a capsule.
  Step(3);
  EXPECT_EQ(ZvNetDataCenter::Score, 0);
  EXPECT_EQ(Messages(Corvel::LogLevel::Warning).size(), 1u);
}

TEST_F(ZvMainAvatarTest, KeepsOneBuffsChildOverManyLevelStarts) {
  ASSERT_NE(board, nullptr);
  for (int i = 0; i < 3; ++i) board->OnStartGameLevel();
  Step();
  int buffs = 0;
  // Counted by name among the direct children, so a second child added by a later level start
  // would show up as 2.
  for (const auto& child : dinosaur->Owner()->Children()) buffs += child->Name() == "Buffs" ? 1 : 0;
  EXPECT_EQ(buffs, 1);
  EXPECT_EQ(dinosaur->BuffRoot()->Owner()->Parent(), dinosaur->Owner());
}

TEST_F(ZvMainAvatarTest, LevelStartResetsCountAndState) {
  ASSERT_NE(board, nullptr);
  dinosaur->CodingBlockCount = 7;
  // The count and the state are both moved off their starting values first, since a reset could
  // not be seen otherwise.
  dinosaur->SetActionState(eAvatarState::Die);
  board->OnStartGameLevel();
  EXPECT_EQ(dinosaur->CodingBlockCount, 0);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Idle);
  // The S of the grid is at (0, 0), and the facing comes from its "start Right" line.
  EXPECT_EQ(dinosaur->Position(), (Vector3{0, -0.05f, 0}));
  EXPECT_EQ(dinosaur->MoveDirection(), eMoveDirection::Right);
}

TEST_F(ZvMainAvatarTest, InitialDirectionsFaceTheirWay) {
  ASSERT_NE(board, nullptr);
  struct Facing {
    eMoveDirection direction;
    Vector3 forward;
  };
  // None faces the same way as Up, and a value outside the named directions faces the same way as
  // Down.
  const Facing facings[] = {{eMoveDirection::None, {0, 0, 1}}, {eMoveDirection::Left, {-1, 0, 0}},
                            {eMoveDirection::Right, {1, 0, 0}}, {eMoveDirection::Up, {0, 0, 1}},
                            {eMoveDirection::Down, {0, 0, -1}}, {static_cast<eMoveDirection>(7), {0, 0, -1}}};
  for (const Facing& f : facings) {
    dinosaur->SetInitDirection(f.direction);
    Vector3 forward = dinosaur->ForwardDirection();
    EXPECT_NEAR(forward.x, f.forward.x, 1e-5f) << static_cast<int>(f.direction);
    EXPECT_NEAR(forward.z, f.forward.z, 1e-5f) << static_cast<int>(f.direction);
  }
  // The odd value from the last row is stored unchanged; only the facing falls back to Down.
  EXPECT_EQ(dinosaur->MoveDirection(), static_cast<eMoveDirection>(7));
}

TEST_F(ZvMainAvatarTest, InstanceIsEmptyOnceTheDinosaurIsGone) {
  ASSERT_NE(board, nullptr);
  Corvel::DestroyImmediate(dinosaur->Owner());
  EXPECT_EQ(ZvMainAvatar::Instance(), nullptr);
  EXPECT_EQ(board->MainAvatar(), nullptr);
  // The meat and the two eggs remain, so the destroyed dinosaur is no longer among the board's
  // units.
  EXPECT_EQ(board->AllUnits().size(), 3u);
  board->OnStartGameLevel();  // nothing to place, nothing to crash on
}

} // namespace
