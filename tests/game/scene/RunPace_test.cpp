// Watching a run in the real main-game scene, pressed on the run bar as a
// pupil presses it: at every speed the reference of 1-4 plays to the same
// end, tile, stars and game time; the step button walks it one command
// block at a time, holding the world between steps with the next block
// marked; a held program cannot be edited, and Play and Stop still work.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_UI_LiveValues.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvRunPace.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// The reference of 1-4 in block order: nine commands under the start block.
const std::vector<std::string> kReferenceCommands{"MoveForward", "TurnRight", "MoveForward", "TurnLeft", "MoveForward",
                                                  "TurnRight",   "MoveForward", "TurnLeft", "MoveForward"};

class RunPace : public MainGameFixture {
protected:
  ~RunPace() override { Time::SetTimeScale(1); }

  void OpenWithReference(int stage, int level) {
    Enter(stage, level);
    const std::string name = "Level0" + std::to_string(stage) + "-0" + std::to_string(level) + ".Pyx";
    ASSERT_TRUE(ZvMainGameRun::LoadProgram(*scene, std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / name).ok);
    Step(2);
  }
  ZvRunPace& Pace() const { return *Layout().pace; }
  Pyx_ExecutionManager& Runner() const { return *Layout().editor.execution; }
  void PickSpeed(float speed) {
    for (int i = 0; i < 4 && Pace().Speed() != speed; ++i) Click(Layout().speedButton->Owner());
  }
  std::string SpeedWords() const {
    const Text* label = Layout().speedButton->Owner()->GetComponentInChildren<Text>();
    return label ? label->GetText() : "";
  }
  // Seconds on the level's clock, fraction included.
  double ClockSeconds() const { return scene->Clock().Minutes() * 60.0 + scene->Clock().GameTimer(); }
  std::string Program() const { return Pyx_ProgramFile::ProgramText(Layout().editor.env.Get()); }
  void StepUntilEnd(int most = 60 * 60) {
    for (int i = 0; i < most && scene->LastOutcome() == eLevelOutcome::Running; ++i) Step();
  }
  // Frames until the step has held the world again or the run has ended.
  int StepOnce() {
    Click(Layout().stepButton->Owner());
    int frames = 0;
    while (!Pace().IsHeld() && scene->LastOutcome() == eLevelOutcome::Running && frames < 20 * 60) {
      Step();
      ++frames;
    }
    return frames;
  }
};

// Game time from Play to the clear, in 1/60 s frames, and where it ended:
// the same at every speed.
class EverySpeed : public RunPace, public ::testing::WithParamInterface<float> {};

TEST_P(EverySpeed, PlaysTheReferenceToTheSameEndTileStarsAndGameTime) {
  const float speed = GetParam();
  OpenWithReference(1, 4);
  PickSpeed(speed);
  EXPECT_EQ(SpeedWords(), "속도 " + ZvRunPace::SpeedName(speed));
  const double atPlay = ClockSeconds();
  Click(Layout().editor.playButton->Owner());
  Step();
  EXPECT_EQ(world->Speed(), speed) << "the program plays at the chosen speed";
  int frames = 1;
  for (; frames < 60 * 60 && scene->LastOutcome() == eLevelOutcome::Running; ++frames) Step();
  const ZvMainAvatar& dinosaur = *scene->MainAvatar();
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(dinosaur.TileX(), 7);
  EXPECT_EQ(dinosaur.TileZ(), 7);
  EXPECT_EQ(scene->Clock().Stars(), 3);
  EXPECT_EQ(std::lround((ClockSeconds() - atPlay) * 60.0), 977);
  // What the pupil sees: pictures, one per frame, come faster or slower.
  EXPECT_NEAR(frames, 977 / speed, 4);
  // With the run over, the game goes at 1x again for the popups and the next build.
  Step(2);
  EXPECT_EQ(world->Speed(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(RunPace, EverySpeed, ::testing::Values(0.5f, 1.0f, 2.0f, 4.0f),
                         [](const ::testing::TestParamInfo<float>& speed) {
                           return speed.param < 1 ? std::string("Half") : "Times" + std::to_string(static_cast<int>(speed.param));
                         });

}  // namespace

namespace {

// The block names of the program in the order its commands run (1-4 has
// neither loops nor conditions, so that is block order).
std::string NameOf(const SceneObject* block) { return block ? block->Name() : "(none)"; }

TEST_F(RunPace, EachStepRunsOneCommandAndHoldsTheWorldWithTheNextBlockMarked) {
  OpenWithReference(1, 4);
  int steps = 0;
  std::vector<std::string> marked;
  while (scene->LastOutcome() == eLevelOutcome::Running && steps < 20) {
    StepOnce();
    ++steps;
    if (!Pace().IsHeld()) continue;
    EXPECT_TRUE(Pace().NextBlockMarked());
    marked.push_back(NameOf(Pace().NextBlock()));
    // Held: nothing moves and the clock stands still, however long the
    // pupil looks.
    const Vector3 at = scene->MainAvatar()->Position();
    const double clock = ClockSeconds();
    Step(90);
    EXPECT_EQ(scene->MainAvatar()->Position(), at) << "after step " << steps;
    EXPECT_EQ(ClockSeconds(), clock) << "after step " << steps;
    EXPECT_TRUE(Runner().IsPlaying());
  }
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(steps, static_cast<int>(kReferenceCommands.size()));
  // Before each step after the first, the block whose turn it was.
  EXPECT_EQ(marked, std::vector<std::string>(kReferenceCommands.begin() + 1, kReferenceCommands.end()));
  EXPECT_EQ(scene->MainAvatar()->TileX(), 7);
  EXPECT_EQ(scene->MainAvatar()->TileZ(), 7);
}

TEST_F(RunPace, StepsTakeTheSameGameTimeAsPlayingStraightThrough) {
  OpenWithReference(1, 4);
  const double atPlay = ClockSeconds();
  while (scene->LastOutcome() == eLevelOutcome::Running) {
    if (StepOnce() == 0 && !Pace().IsHeld()) break;
  }
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  // The very game frames of the run played straight through.
  EXPECT_EQ(std::lround((ClockSeconds() - atPlay) * 60.0), 977);
  EXPECT_EQ(scene->Clock().Stars(), 3);
}

TEST_F(RunPace, PlayLetsAHeldRunGoOnAtTheChosenSpeed) {
  OpenWithReference(1, 4);
  StepOnce();
  StepOnce();
  ASSERT_TRUE(Pace().IsHeld());
  PickSpeed(4.0f);
  EXPECT_TRUE(Pace().IsHeld()) << "a new speed alone does not let go";
  Click(Layout().editor.playButton->Owner());
  EXPECT_FALSE(Pace().IsHeld());
  EXPECT_FALSE(Pace().NextBlockMarked());
  EXPECT_EQ(world->Speed(), 4.0f);
  StepUntilEnd();
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
}

TEST_F(RunPace, AHeldProgramCannotBeEditedAndStopEndsTheRun) {
  OpenWithReference(1, 4);
  StepOnce();
  ASSERT_TRUE(Pace().IsHeld());
  EXPECT_FALSE(Pyx_EditingRule::MayEditProgram());
  const std::string program = Program();
  // A drag of the held program's first move off the canvas changes nothing.
  SceneObject* start = CanvasBlocks().front();
  SceneObject* move = start->GetChild(0)->GetChild(1)->GetChild(0);
  DragAndDrop(Corner(move) + kGrip, Corner(move) + Vector2{300, -400});
  Step(2);
  EXPECT_EQ(Program(), program);
  EXPECT_TRUE(Pace().IsHeld());

  Click(Layout().editor.stopButton->Owner());
  Step(2);
  EXPECT_FALSE(Pace().IsHeld());
  EXPECT_FALSE(Runner().IsHeld());
  EXPECT_FALSE(Pace().NextBlockMarked());
  EXPECT_FALSE(Runner().IsPlaying());
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Fail);
  EXPECT_EQ(scene->LastFailure().reason, eFailReason::StoppedByPupil);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RunPace, AStepAfterTheAttemptHasEndedDoesNothing) {
  OpenWithReference(1, 4);
  Click(Layout().editor.playButton->Owner());
  StepUntilEnd();
  ASSERT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  const double clock = ClockSeconds();
  Click(Layout().stepButton->Owner());
  Click(Layout().speedButton->Owner());
  Step(10);
  EXPECT_FALSE(Pace().IsHeld());
  EXPECT_FALSE(Runner().IsPlaying());
  EXPECT_EQ(Pace().Speed(), 1.0f) << "the speed is not changed once the clear is on its way";
  EXPECT_EQ(ClockSeconds(), clock);
}

}  // namespace

namespace {

// Distinct values in the order they were first shown, one look per frame.
void Note(std::vector<std::string>& seen, const std::string& words) {
  if (!words.empty() && (seen.empty() || seen.back() != words)) seen.push_back(words);
}

TEST_F(RunPace, SixFoursVariableShowsEachValueItTakesBesideItsRowAndItsBlocks) {
  OpenWithReference(6, 4);
  const Pyx_UI_LiveValues& live = *Layout().liveValues;
  std::vector<Pyx_UI_VariableViewer*> rows =
      Layout().editor.palette->GetComponentsInChildren<Pyx_UI_VariableViewer>(IncludeInactive::Yes);
  ASSERT_EQ(rows.size(), 1u);
  SceneObject* start = CanvasBlocks().front();
  SceneObject* counter = nullptr;    // the Variable block inside the move
  SceneObject* decision = nullptr;   // the If-else that picks the turn
  for (Pyx_Block* block : start->GetComponentsInChildren<Pyx_Block>(IncludeInactive::No)) {
    if (block->Owner()->Name() == "Variable" && !counter) counter = block->Owner();
    if (block->Owner()->Name() == "IfElse") decision = block->Owner();
  }
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(decision, nullptr);
  EXPECT_EQ(live.WordsBeside(*rows[0]->Owner()), "") << "nothing is shown before the run";

  Click(Layout().editor.playButton->Owner());
  std::vector<std::string> row, block, answers;
  for (int i = 0; i < 120 * 60 && scene->LastOutcome() == eLevelOutcome::Running; ++i) {
    Step();
    Note(row, live.WordsBeside(*rows[0]->Owner()));
    Note(block, live.WordsBeside(*counter));
    Note(answers, live.WordsBeside(*decision));
  }
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  // The program plays both of the level's boards, counting afresh on each.
  const std::vector<std::string> counted{"1", "2", "3", "4", "5", "6", "7", "8"};
  std::vector<std::string> twice = counted;
  twice.insert(twice.end(), counted.begin(), counted.end());
  EXPECT_EQ(row, twice);
  std::vector<std::string> shown;
  for (const std::string& value : twice) shown.push_back("= " + value);
  EXPECT_EQ(block, shown);
  // Bigger than 3: no for 1 to 3, yes from 4 on, on each board.
  EXPECT_EQ(answers, (std::vector<std::string>{"거짓", "참", "거짓", "참"}));
  Step(2);
  EXPECT_EQ(live.WordsBeside(*rows[0]->Owner()), "") << "the values go with the run";
}

}  // namespace
