// The command blocks driving the dinosaur through real programs on a real
// level: how far a move, a turn and a jump take it and in how many frames of
// 1/60 s, deaths on walls and fire, the game-state wait, and the faults of
// a run cut short (Stop, a death, a controller that leaves its state early
// or is missing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/stage/ProgramFixture.h"
#include "game/stage/blocks/Pyx_AvatarCommand.h"

using namespace ZarvoTest;
using Corvel::Vector3;
using Halvorn::Zarvo::eAvatarState;
using Halvorn::Zarvo::eMoveDirection;

namespace {

class CommandBlocks : public ProgramFixture {
protected:
  CommandBlocks() { OpenTestLevel("Field"); }
  ~CommandBlocks() override { Corvel::Time::SetTimeScale(1); }
};

TEST_F(CommandBlocks, MoveThreeWalksATilePerSecondAndIdlesOnTheGoal) {
  Move(3);
  Run();
  ExpectNear(Where(), {2, -0.05f, 2});
  Step(60);
  ExpectNear(Where(), {3, -0.05f, 2});
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Move);
  EXPECT_TRUE(DinosaurPlays("Faki_A_Walk"));
  Step(90);
  ExpectNear(Where(), {4.5f, -0.05f, 2});
  // The last 30 frames of walking, one more where the sum of the frame
  // times falls a hair short of 3 s, and the frame that sees the arrival.
  EXPECT_EQ(FramesUntilBlocks(1), 32);
  ExpectNear(Where(), {5, -0.05f, 2});
  EXPECT_EQ(dinosaur->CodingBlockCount, 1);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Idle);
  Step();
  EXPECT_TRUE(DinosaurPlays("Faki_A_Idle"));
}

TEST_F(CommandBlocks, AMoveOfZeroEndsAtOnceWithoutMoving) {
  Move(0);
  Move(1);
  Run();
  EXPECT_EQ(FramesUntilBlocks(2), 63);
  ExpectNear(Where(), {3, -0.05f, 2});
  EXPECT_EQ(dinosaur->CodingBlockCount, 2);
}

struct TurnCase {
  const char* name;
  eMoveDirection start;
  std::vector<std::string> turns;
  Vector3 facing;
  int frames;
};

class Turns : public CommandBlocks, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turns, AQuarterTurnTakesASecondAndAFrame) {
  Place(4, 3, GetParam().start);
  for (const std::string& turn : GetParam().turns) Add(turn);
  Run();
  EXPECT_EQ(FramesUntilBlocks(static_cast<int>(GetParam().turns.size())), GetParam().frames);
  ExpectNear(Facing(), GetParam().facing);
  ExpectNear(Where(), {4, -0.05f, 3});
  EXPECT_EQ(dinosaur->CodingBlockCount, static_cast<int>(GetParam().turns.size()));
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Move);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Turns,
    ::testing::Values(TurnCase{"LeftFromUpFacesMinusX", eMoveDirection::Up, {"TurnLeft"}, {-1, 0, 0}, 61},
                      TurnCase{"TwoRightsFromUpFaceMinusZ", eMoveDirection::Up, {"TurnRight", "TurnRight"},
                               {0, 0, -1}, 122},
                      TurnCase{"RightFromDownFacesMinusX", eMoveDirection::Down, {"TurnRight"}, {-1, 0, 0}, 61},
                      TurnCase{"FourLeftsComeBackAround", eMoveDirection::Right,
                               {"TurnLeft", "TurnLeft", "TurnLeft", "TurnLeft"}, {1, 0, 0}, 244}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CommandBlocks, ALeftTurnThenAMoveGoesTheNewWay) {
  Place(4, 3, eMoveDirection::Up);
  Add("TurnLeft");
  Move(2);
  Run();
  RunToEnd();
  ExpectNear(Where(), {2, -0.05f, 3});
}

TEST_F(CommandBlocks, AJumpCarriesTheDinosaurOverFireTwoTilesAhead) {
  Place(0, 4, eMoveDirection::Right);
  Add("Jump");
  Run();
  EXPECT_EQ(StepUntil([this] { return dinosaur->ActionState() == eAvatarState::Jump; }), 1);
  // 0.65 s of the jump state (39 frames), entered the frame after the
  // trigger, and the frame that sees the end.
  EXPECT_EQ(FramesUntilBlocks(1), 40);
  ExpectNear(Where(), {2, -0.05f, 4});
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Move);
  EXPECT_EQ(dinosaur->CodingBlockCount, 1);
}

TEST_F(CommandBlocks, AJumpThatLandsOnFireDiesOnceTheJumpIsOver) {
  Place(1, 2, eMoveDirection::Up);
  Add("Jump");
  Add("Idle");
  Run();
  EXPECT_EQ(FramesUntilBlocks(1), 41);
  ExpectNear(Where(), {1, -0.05f, 4});
  Step();
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Die);
}

struct DeathCase {
  const char* name;
  int x;
  int z;
  eMoveDirection facing;
  int tiles;
  int framesToDie;
};

class Deaths : public CommandBlocks, public ::testing::WithParamInterface<DeathCase> {};

// The dinosaur dies as its centre crosses into the deadly tile, halfway:
// 1.5 tiles are 90 frames, and the sum of the frame times falls a hair short
// at the 90th (the fire case's half tile lands just past it).
TEST_P(Deaths, WalkingIntoADeadlyTileKillsHalfwayIn) {
  const DeathCase& c = GetParam();
  Place(c.x, c.z, c.facing);
  Move(c.tiles);
  Run();
  EXPECT_EQ(StepUntil([this] { return dinosaur->ActionState() == eAvatarState::Die; }), c.framesToDie);
}

INSTANTIATE_TEST_SUITE_P(Cases, Deaths,
                         ::testing::Values(DeathCase{"IntoTheWall", 5, 2, eMoveDirection::Right, 3, 91},
                                           DeathCase{"IntoFire", 2, 4, eMoveDirection::Left, 1, 30},
                                           DeathCase{"OntoTheBottomRow", 4, 2, eMoveDirection::Down, 2, 91}),
                         [](const auto& test) { return std::string(test.param.name); });

// A block that ends after the death keeps the death: Idle does not cover it.
TEST_F(CommandBlocks, DieStaysWhenTheMoveEndsAfterIt) {
  Place(5, 2, eMoveDirection::Right);
  Move(3);
  Run();
  RunToEnd();
  ExpectNear(Where(), {8, -0.05f, 2});
  EXPECT_EQ(dinosaur->CodingBlockCount, 1);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Die);
}

TEST_F(CommandBlocks, OutsidePlayingTheMoveFreezesAndResumesWhereItWas) {
  Move(2);
  Run();
  Step(30);
  ZvNetDataCenter::GameState = eGameState::PopUp;
  Step(100);
  ExpectNear(Where(), {2.5f, -0.05f, 2});
  ZvNetDataCenter::GameState = eGameState::Playing;
  EXPECT_EQ(FramesUntilBlocks(1), 92);
  ExpectNear(Where(), {4, -0.05f, 2});
}

TEST_F(CommandBlocks, ATimeScaleOfZeroFreezesTheMoveAndPlayDoesNotThawIt) {
  Move(2);
  Run();
  Step(30);
  program.Execution()->Pause();
  program.Execution()->Play();
  Step(100);
  ExpectNear(Where(), {2.5f, -0.05f, 2});
  Corvel::Time::SetTimeScale(1);
  RunToEnd();
  ExpectNear(Where(), {4, -0.05f, 2});
}

// A move cut off by Stop starts afresh on the next run, from where the
// dinosaur stands, rather than finishing the old one.
TEST_F(CommandBlocks, StopPutsTheCutOffBlockBackToItsStart) {
  Corvel::SceneObject* block = Move(2);
  Run();
  Step(30);
  Stop();
  auto* command = block->GetComponent<Pyx_AvatarCommand>();
  EXPECT_TRUE(command->FirstPlay());
  EXPECT_EQ(command->Timer(), 0.0f);
  program.Execution()->Play();
  EXPECT_EQ(FramesUntilBlocks(1), 123);
  ExpectNear(Where(), {4.5f, -0.05f, 2});
}

TEST_F(CommandBlocks, ARescueRunsWhileTheGameIsNotPlaying) {
  Add("Rescue");
  Run();
  ZvNetDataCenter::GameState = eGameState::Pause;
  EXPECT_EQ(FramesUntilBlocks(1), 93);
}

struct StrikeCase {
  const char* name;
  const char* block;
  eAvatarState raised;
};

class Strikes : public CommandBlocks, public ::testing::WithParamInterface<StrikeCase> {};

// The clock runs only in the attack state, which the controller enters the
// frame after the trigger; the block's state goes up at 0.75 s of it.
TEST_P(Strikes, LastOneAndAHalfSecondsOfTheAttackStateAndRaiseTheirStateAtHalfTime) {
  Add(GetParam().block);
  Run();
  EXPECT_EQ(StepUntil([this] { return dinosaur->ActionState() == GetParam().raised; }), 47);
  EXPECT_TRUE(DinosaurPlays("Faki_A_Attack02"));
  EXPECT_EQ(FramesUntilBlocks(1), 46);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Move);
  EXPECT_EQ(dinosaur->CodingBlockCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Strikes,
                         ::testing::Values(StrikeCase{"Attack", "Attack", eAvatarState::Attack},
                                           StrikeCase{"Destroy", "Destroy", eAvatarState::Destroy},
                                           StrikeCase{"Rescue", "Rescue", eAvatarState::Rescue}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CommandBlocks, IdleWaitsOneSecondAndLeavesTheStateAlone) {
  Add("Idle");
  Run();
  EXPECT_EQ(FramesUntilBlocks(1), 62);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Idle);
}

// An attack state left before the block has counted its time (here: the
// controller is sent back to idle) no longer holds the program forever.
TEST_F(CommandBlocks, AnAttackEndsEvenWhenItsStateIsLeftEarly) {
  Add("Attack");
  Run();
  Step(20);
  dinosaur->Animator()->Play("Faki_A_Idle");
  EXPECT_EQ(FramesUntilBlocks(1, 600), 73);
}

TEST_F(CommandBlocks, AttackAndJumpEndWithoutAController) {
  Corvel::DestroyImmediate(dinosaur->Animator());
  Step();
  Add("Attack");
  Add("Jump");
  Run();
  EXPECT_EQ(FramesUntilBlocks(2, 600), 132);
  ExpectNear(Where(), {4, -0.05f, 2});
}

} // namespace
