// The sensor blocks from their shipped templates, asked on a level holding
// every kind they look for: a table of where the dinosaur stands and faces
// and what each of the six answers; then sensors steering real programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "engine/resources/Resources.h"
#include "game/stage/ProgramFixture.h"

using namespace ZarvoTest;
using Corvel::Vector3;
using Halvorn::Zarvo::eMoveDirection;

namespace {

// The six sensors in the order of the answer strings below.
const std::vector<std::string> kSensors = {"SensorFire",      "SensorRex",        "SensorCant",
                                           "SensorEggRescue", "SensorEggDestroy", "SensorEnd"};

struct SensorCase {
  const char* name;
  Vector3 position;  // world; units stand at -0.05
  eMoveDirection facing;
  // '1' where the sensor answers "true", in kSensors order.
  const char* answers;
};

class TileSensors : public ProgramFixture, public ::testing::WithParamInterface<SensorCase> {
protected:
  TileSensors() { OpenTestLevel("Sensors"); }

  std::string Answers() {
    std::string out;
    for (const std::string& kind : kSensors) {
      Corvel::SceneObject* block = Corvel::Resources::InstantiateTemplate("Blocks/" + kind);
      auto* sensor = block ? block->GetComponent<I_Pyx_Instruction>() : nullptr;
      if (!sensor) return "missing " + kind;
      out += sensor->Operation() == "true" ? '1' : '0';
    }
    return out;
  }
};

TEST_P(TileSensors, AnswerForTheTileAheadOrUnderfoot) {
  const SensorCase& c = GetParam();
  dinosaur->GetTransform()->SetPosition(c.position);
  dinosaur->SetInitDirection(c.facing);
  EXPECT_EQ(Answers(), c.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileSensors,
    ::testing::Values(SensorCase{"FireAhead", {1, -0.05f, 3}, eMoveDirection::Up, "100000"},
                      SensorCase{"FireAheadFromAbove", {1, -0.05f, 5}, eMoveDirection::Down, "100000"},
                      SensorCase{"RexAhead", {3, -0.05f, 3}, eMoveDirection::Up, "010000"},
                      SensorCase{"CantMarkAhead", {5, -0.05f, 3}, eMoveDirection::Up, "001000"},
                      SensorCase{"EggToRescueAhead", {0, -0.05f, 3}, eMoveDirection::Down, "000100"},
                      SensorCase{"EggToDestroyAhead", {2, -0.05f, 3}, eMoveDirection::Down, "000010"},
                      SensorCase{"OnTheGoal", {4, -0.05f, 2}, eMoveDirection::Up, "000001"},
                      SensorCase{"StillWithinTheGoal", {4.45f, -0.05f, 2}, eMoveDirection::Up, "000001"},
                      SensorCase{"JustPastTheGoal", {4.55f, -0.05f, 2}, eMoveDirection::Up, "000000"},
                      SensorCase{"TheGoalAheadIsNotStoodOn", {4, -0.05f, 3}, eMoveDirection::Down, "000000"},
                      SensorCase{"SideOnToFire", {1, -0.05f, 3}, eMoveDirection::Right, "000000"},
                      // Beyond the back edge there is no tile to probe.
                      SensorCase{"FacingTheBackEdge", {1, -0.05f, 8}, eMoveDirection::Up, "000000"},
                      SensorCase{"FacingTheFrontEdge", {0, -0.05f, 0}, eMoveDirection::Down, "000000"},
                      // Across the left edge the board clamps: the own tile.
                      SensorCase{"FacingOutOfTheLeftEdgeOnAnEgg", {0, -0.05f, 2}, eMoveDirection::Left, "000100"}),
    [](const auto& test) { return std::string(test.param.name); });

using SensorPrograms = ProgramFixture;

// Repeat until the goal is underfoot: one tile at a time up to (4, 2).
TEST_F(SensorPrograms, RepeatUntilOnTheGoalWalksThereAndStops) {
  OpenTestLevel("Sensors");
  Corvel::SceneObject* repeat = Add("RepeatUntil");
  program.FillInput("Blocks/SensorEnd", repeat, 0, 0);
  Move(1, repeat);
  Run();
  RunToEnd();
  ExpectNear(Where(), {4, -0.05f, 2});
  EXPECT_EQ(dinosaur->CodingBlockCount, 2);
}

// If fire is ahead jump it, else step: along row 4 of the open field from
// (0, 4), over the fire at (1, 4) and (3, 4), and a step on to (5, 4).
TEST_F(SensorPrograms, IfFireAheadJumpElseStep) {
  OpenTestLevel("Field");
  Place(0, 4, eMoveDirection::Right);
  Corvel::SceneObject* repeat = Add("Repeat");
  program.SetInput(repeat, 0, 0, "3");
  Corvel::SceneObject* choice = Add("IfElse", repeat);
  program.FillInput("Blocks/SensorFire", choice, 0, 0);
  Add("Jump", choice, 0);
  Move(1, choice, 1);
  Run();
  RunToEnd();
  ExpectNear(Where(), {5, -0.05f, 4});
  EXPECT_EQ(dinosaur->CodingBlockCount, 3);
  EXPECT_NE(dinosaur->ActionState(), eAvatarState::Die);
}

} // namespace
