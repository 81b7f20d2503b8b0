// The monsters on test levels, with the shipped unit templates and their
// controllers, driven by the pupil's programs: the Rex's count of three
// blocks and its defeat, the Scal's attack, the Cant's walk and its marks;
// and the projectile's flight.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/stage/ProgramFixture.h"
#include "game/stage/ZvMonster_Cant.h"
#include "game/stage/ZvMonster_Rex.h"
#include "game/stage/ZvMonster_Scal.h"
#include "game/stage/ZvProjectile.h"
#include "game/stage/blocks/Pyx_Var_TileSensors.h"

using namespace ZarvoTest;
using Corvel::Vector3;
using Halvorn::Zarvo::eAvatarState;
using Halvorn::Zarvo::eMoveDirection;
using Halvorn::Zarvo::eTileMapType;
using Halvorn::Zarvo::ZvMainAvatar;
using Halvorn::Zarvo::ZvMonster_Cant;
using Halvorn::Zarvo::ZvMonster_Rex;
using Halvorn::Zarvo::ZvMonster_Scal;

namespace {

template <class T>
T* FindMonster() {
  return Corvel::World::Current().FindObjectOfType<T>();
}

bool IsDead(const ZvMainAvatar* dinosaur) { return dinosaur->ActionState() == eAvatarState::Die; }

class RexAndScal : public ProgramFixture {
protected:
  RexAndScal() { OpenTestLevel("Monsters"); }
};

// Block 1 brings the dinosaur onto the attack tile (4, 5); two turns make
// three: the Rex attacks and, after its attack state's 1.2 s, kills.
TEST_F(RexAndScal, TheRexKillsOnTheThirdBlockOnItsAttackTile) {
  ZvMonster_Rex* rex = FindMonster<ZvMonster_Rex>();
  ASSERT_NE(rex, nullptr);
  Move(3);
  Add("TurnLeft");
  Add("TurnRight");
  Run();
  FramesUntilBlocks(2);
  EXPECT_TRUE(rex->attackready);
  EXPECT_FALSE(rex->anistart);
  FramesUntilBlocks(3);
  Step();
  EXPECT_TRUE(rex->anistart);
  EXPECT_FLOAT_EQ(rex->animationendtime, 1.2f);
  EXPECT_FALSE(IsDead(dinosaur));
  // The attack state plays from this frame: 1.2 s of it (72 frames) and the
  // frame that sees the time is up.
  EXPECT_EQ(StepUntil([this] { return IsDead(dinosaur); }), 73);
}

TEST_F(RexAndScal, TheRexWaitsWhileFewerThanThreeBlocksAreDone) {
  Move(3);
  Add("TurnLeft");
  Run();
  RunToEnd();
  Step(200);
  EXPECT_FALSE(IsDead(dinosaur));
  EXPECT_FALSE(FindMonster<ZvMonster_Rex>()->anistart);
}

// An attack as the second block: at 0.75 s into the attack animation the
// Rex falls, its tile becomes road and the Rex sensor stops seeing it.
TEST_F(RexAndScal, AnAttackOnTheAttackTileDefeatsTheRex) {
  Move(3);
  Add("Attack");
  Run();
  FramesUntilBlocks(1);
  EXPECT_EQ(StepUntil([this] { return dinosaur->ActionState() == eAvatarState::Attack; }), 47);
  EXPECT_EQ(KindAt(4, 6), eTileMapType::Road);
  Step();
  EXPECT_EQ(FindMonster<ZvMonster_Rex>(), nullptr);
  Pyz_Var_Rex sensor;
  EXPECT_EQ(sensor.Operation(), "false");
  RunToEnd();
  Step(200);
  EXPECT_FALSE(IsDead(dinosaur));
  EXPECT_EQ(dinosaur->CodingBlockCount, 2);
}

// Each attack counts afresh: after a first kill (the dinosaur brought back
// as a new run would), a second attack takes its full length again.
TEST_F(RexAndScal, ASecondRexAttackTakesItsFullLengthAgain) {
  ZvMonster_Rex* rex = FindMonster<ZvMonster_Rex>();
  Move(3);
  for (int i = 0; i < 8; ++i) Add("TurnLeft");
  Run();
  StepUntil([this] { return IsDead(dinosaur); });
  dinosaur->SetActionState(eAvatarState::Idle);
  EXPECT_FALSE(rex->attackready);
  // The Rex takes up its count again from the fourth block; three more.
  const int start = dinosaur->CodingBlockCount;
  StepUntil([&] { return rex->anistart; });
  EXPECT_EQ(dinosaur->CodingBlockCount, start + 3);
  EXPECT_EQ(StepUntil([this] { return IsDead(dinosaur); }), 74);
}

// The Scal attacks the moment the dinosaur is on (6, 3), and its attack
// finishes even though the dinosaur walks on.
TEST_F(RexAndScal, TheScalKillsOnceItsAttackHasPlayedEvenIfTheDinosaurLeaves) {
  ZvMonster_Scal* scal = FindMonster<ZvMonster_Scal>();
  ASSERT_NE(scal, nullptr);
  Place(6, 2, eMoveDirection::Up);
  Move(3);
  Run();
  EXPECT_EQ(StepUntil([&] { return scal->anistart; }), 30);
  EXPECT_FALSE(IsDead(dinosaur));
  EXPECT_EQ(StepUntil([this] { return IsDead(dinosaur); }), 62);
  EXPECT_GT(Where().z, 3.5f);  // already on the next tile
  EXPECT_GT(scal->GetTransform()->Forward().z, 0.3f);  // turned after the dinosaur
}

// A dinosaur still standing on the attack tile is attacked again, and the
// second attack too plays its full length before it kills.
TEST_F(RexAndScal, ASecondScalAttackTakesItsFullLengthAgain) {
  Place(6, 3, eMoveDirection::Up);
  const int first = StepUntil([this] { return IsDead(dinosaur); });
  dinosaur->SetActionState(eAvatarState::Idle);
  const int second = StepUntil([this] { return IsDead(dinosaur); });
  // The attack state's 1.0 s (60 frames), entered the frame after the
  // trigger, and the frames that see it begin and end.
  EXPECT_EQ(first, 63);
  EXPECT_EQ(second, 63);
}

TEST_F(RexAndScal, MonstersSnapOntoTheirTilesAndActWithoutPlay) {
  Step();
  ZvMonster_Scal* scal = FindMonster<ZvMonster_Scal>();
  ExpectNear(scal->GetTransform()->Position(), {7, -0.05f, 3});
  EXPECT_EQ(scal->ActionState(), eAvatarState::Idle);
  Place(6, 3, eMoveDirection::Up);
  Step(90);
  EXPECT_TRUE(IsDead(dinosaur));
}

class Cant : public ProgramFixture {
protected:
  Cant() {
    OpenTestLevel("Cant");
    cant = FindMonster<ZvMonster_Cant>();
  }
  // Steps until the Cant's centre has passed world x.
  int WalkPast(float x) {
    return StepUntil([&] { return !cant->wait && cant->GetTransform()->Position().x > x; });
  }
  ZvMonster_Cant* cant = nullptr;
};

TEST_F(Cant, TurnsAtItsFirstWaypointThenWalksMarkingTheTileAhead) {
  ASSERT_NE(cant, nullptr);
  Step();
  EXPECT_TRUE(cant->wait);  // on its first waypoint: a turn toward the next
  // 1 / 0.75 s of turning (80 frames) and one where the sum falls short.
  EXPECT_EQ(StepUntil([&] { return !cant->wait; }), 81);
  // 0.75 tiles a second: one tile in 80 frames, the first of them the
  // frame the turn ended in.
  EXPECT_EQ(WalkPast(2.0f), 79);
  EXPECT_EQ(KindAt(3, 7), eTileMapType::Monster_Cant_End);    // ahead
  EXPECT_EQ(KindAt(2, 7), eTileMapType::Monster_Cant_End);    // under it
  EXPECT_EQ(KindAt(1, 7), eTileMapType::Monster_Cant_Start);  // behind, never marked
  EXPECT_EQ(KindAt(4, 7), eTileMapType::Road);
  WalkPast(4.0f);
  EXPECT_EQ(KindAt(5, 7), eTileMapType::Monster_Cant_End);  // the goal, marked
  EXPECT_EQ(KindAt(4, 7), eTileMapType::Monster_Cant_End);
  EXPECT_EQ(KindAt(3, 7), eTileMapType::Road);  // behind, given back
  EXPECT_EQ(KindAt(2, 7), eTileMapType::Road);
}

// A mark gives the tile back what it was: the goal is a goal again once
// the Cant has passed it.
TEST_F(Cant, TheGoalItCrossesIsAGoalAgainAfterwards) {
  WalkPast(4.6f);
  EXPECT_EQ(KindAt(5, 7), eTileMapType::Monster_Cant_End);
  WalkPast(6.6f);
  EXPECT_EQ(KindAt(5, 7), eTileMapType::End);
  EXPECT_EQ(board->EndTile(), board->GetTileMap(5, 7));
}

TEST_F(Cant, ItsWaypointTilesStayWhereTheyAre) {
  WalkPast(6.9f);
  StepUntil([&] { return cant->wait; });
  ExpectNear(board->GetTileMap(7, 7)->GetTransform()->Position(), {7, 0, 7});
  ExpectNear(board->GetTileMap(1, 7)->GetTransform()->Position(), {1, 0, 7});
}

TEST_F(Cant, WalkingOntoItsMarkWhilePlayingKills) {
  Place(3, 5, eMoveDirection::Up);
  Move(2);
  // Leave when the Cant is a tile and a half short of the dinosaur's path,
  // so that the mark ahead of it is on (3, 7) as the dinosaur arrives.
  WalkPast(1.2f);
  Run();
  EXPECT_GT(StepUntil([this] { return IsDead(dinosaur); }, 150), 0);
  EXPECT_EQ(board->GetTileMapByWorldPosition(Where())->TileType, eTileMapType::Monster_Cant_End);
}

// While it turns at a waypoint its marks ahead and behind are lifted.
TEST_F(Cant, TurningLiftsTheMarks) {
  WalkPast(6.5f);
  EXPECT_EQ(KindAt(8, 7), eTileMapType::Monster_Cant_End);
  StepUntil([&] { return cant->wait; });
  Step(10);
  EXPECT_EQ(KindAt(8, 7), eTileMapType::Road);
  EXPECT_EQ(KindAt(6, 7), eTileMapType::Road);
  EXPECT_EQ(KindAt(7, 7), eTileMapType::Monster_Cant_End);  // under it
}

TEST_F(Cant, ACantWithoutARouteStandsStill) {
  Corvel::SceneObject* lone = Corvel::Resources::InstantiateTemplate("02. Units/Cant");
  ASSERT_NE(lone, nullptr);
  lone->GetTransform()->SetPosition({6, -0.05f, 2});
  Step(120);
  ExpectNear(lone->GetTransform()->Position(), {6, -0.05f, 2});
  EXPECT_EQ(KindAt(6, 3), eTileMapType::Road);
}

class Projectile : public ProgramFixture {
protected:
  Projectile() { OpenTestLevel("Monsters"); }
  Halvorn::Zarvo::ZvProjectile* Launch(Vector3 from, Vector3 to, float speed, float area) {
    Corvel::SceneObject* object = Corvel::SceneObject::Create("Projectile");
    object->GetTransform()->SetPosition(from);
    auto* projectile = object->AddComponent<Halvorn::Zarvo::ZvProjectile>();
    projectile->Initialize(nullptr, nullptr, to, 30, speed, 0, area);
    return projectile;
  }
};

TEST_F(Projectile, FliesToItsPointAndHitsTheUnitsAroundIt) {
  ZvMonster_Scal* scal = FindMonster<ZvMonster_Scal>();
  Step();
  Launch({7, 1, 0}, {7, -0.05f, 3}, 2.0f, 0.5f);
  Step(60);
  EXPECT_FLOAT_EQ(scal->HP(), 100.0f);
  EXPECT_GT(StepUntil([&] { return scal->HP() < 100.0f; }, 60), 0);
  EXPECT_FLOAT_EQ(scal->HP(), 70.0f);
}

TEST_F(Projectile, AFlightOfNoDistanceArrivesAtOnce) {
  ZvMonster_Scal* scal = FindMonster<ZvMonster_Scal>();
  Step();
  auto* projectile = Launch({7, -0.05f, 3}, {7, -0.05f, 3}, 2.0f, 0.5f);
  EXPECT_TRUE(projectile->IsArrivedTarget());
  Step();
  EXPECT_FLOAT_EQ(scal->HP(), 70.0f);
}

} // namespace
