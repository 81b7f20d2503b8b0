// The shipped levels, played headless as the checker plays them: every
// reference solution clears its level with three stars using only the
// blocks the level offers, the empty program fails everywhere, and the
// programs that ignore a stage's idea fail where the stage teaches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "blocks/Pyx_ProgramBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelFile.h"
#include "game/level/ZvLevelSet.h"
#include "game/scene/ZvMainGameRun.h"
#include "session/ZvNetDataCenter.h"
#include "support/FrameworkFixture.h"
#include "support/TempFolder.h"

namespace {

using Halvorn::Zarvo::eLevelOutcome;
using Halvorn::Zarvo::ZvLevelCheckError;
using Halvorn::Zarvo::ZvLevelCheckResult;
using Halvorn::Zarvo::ZvMainGameRun;

struct LevelId {
  int stage;
  int level;
};

std::string Tag(LevelId id) {
  char tag[16];
  std::snprintf(tag, sizeof tag, "%02d-%02d", id.stage, id.level);
  return tag;
}

std::filesystem::path Solution(LevelId id) {
  return std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / ("Level" + Tag(id) + ".Pyx");
}

std::string SolutionText(LevelId id) {
  std::ifstream file(Solution(id));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The texts between `open` and the next '<' in saved program text.
std::vector<std::string> ElementTexts(const std::string& xml, const std::string& open) {
  std::vector<std::string> texts;
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t start = at + open.size();
    texts.push_back(xml.substr(start, xml.find('<', start) - start));
  }
  return texts;
}

class LevelSetTest : public ZarvoTest::FrameworkFixture {
protected:
  static constexpr float kMaxSeconds = 120.0f;

  LevelSetTest() {
    Corvel::RegisterEngineTypes();
    Halvorn::Zarvo::RegisterGameTypes();
  }
  ~LevelSetTest() override { Halvorn::Zarvo::ZvNetDataCenter::ResetSession(); }

  // Each run in the main-game scene, in a world of its own, as the checker
  // makes one per run.
  ZvLevelCheckResult Play(LevelId id, const ZvMainGameRun::ProgramSource& source,
                          std::optional<std::uint32_t> seed = std::nullopt, float secondsBeforePlay = 0.0f,
                          int variant = 1) {
    world.reset();
    world = std::make_unique<Corvel::World>();
    auto outcome = ZvMainGameRun::Run(id.stage, id.level, source, kMaxSeconds, seed, secondsBeforePlay, variant);
    if (const auto* fault = std::get_if<ZvLevelCheckError>(&outcome)) {
      ADD_FAILURE() << Tag(id) << ": " << fault->what;
      return {};
    }
    return std::get<ZvLevelCheckResult>(outcome);
  }

  // The program played with Play pressed at `moments` moments spread over
  // one round of the level's Cant, as the checker does with more.
  std::vector<ZvLevelCheckResult> PlayOverTheRound(LevelId id, const ZvMainGameRun::ProgramSource& source,
                                                   int moments = 16, int variant = 1) {
    std::vector<ZvLevelCheckResult> runs{Play(id, source, std::nullopt, 0.0f, variant)};
    const float round = runs.front().cantCycleSeconds;
    EXPECT_GT(round, 0.0f) << Tag(id) << " has no Cant";
    for (int i = 1; i < moments; ++i) {
      runs.push_back(
          Play(id, source, std::nullopt, round * static_cast<float>(i) / static_cast<float>(moments), variant));
    }
    return runs;
  }

  // The program on every board of the level, and where a Cant walks at
  // `moments` moments of its round on each, as the checker plays it.
  std::vector<ZvLevelCheckResult> PlayEveryBoard(LevelId id, const ZvMainGameRun::ProgramSource& source,
                                                 int moments = 16) {
    std::vector<ZvLevelCheckResult> runs;
    for (int variant = 1; runs.empty() || variant <= runs.front().variantCount; ++variant) {
      ZvLevelCheckResult first = Play(id, source, std::nullopt, 0.0f, variant);
      if (first.cantCycleSeconds <= 0.0f || first.Invalid()) {
        runs.push_back(first);
        continue;
      }
      for (ZvLevelCheckResult& run : PlayOverTheRound(id, source, moments, variant)) runs.push_back(run);
    }
    return runs;
  }

  // Saves to `file` a program that sets the counter "변수" to 1 and then
  // seven times walks a side built by `side` and adds 1 to the counter. The
  // counter's blocks name their variable from a list filled on their first
  // frame, so the program is built and saved the way the editor saves it.
  void SaveSevenCountedSides(const std::filesystem::path& file,
                             const std::function<void(Pyx_ProgramBuilder&, Corvel::SceneObject*)>& side) {
    Pyx_ProgramBuilder program;
    Corvel::SceneObject* play = program.AddBlock("Blocks/WhenPlayClicked");
    Corvel::SceneObject* set = program.AddBlock("Blocks/SetVariable", play);
    program.SetInput(set, 0, 1, "1");
    Corvel::SceneObject* sides = program.AddBlock("Blocks/Repeat", play);
    program.SetInput(sides, 0, 0, "7");
    side(program, sides);
    Corvel::SceneObject* add = program.AddBlock("Blocks/AddVariable", sides);
    program.SetInput(add, 0, 1, "1");
    program.Variables()->AddOrUpdateVariable("변수", "0");
    Step(2);
    program.SetInput(set, 0, 0, "변수");
    program.SetInput(add, 0, 0, "변수");
    Pyx_ProgramFile::Save(file, program.Env());
  }
};

// A program under "when Play is pressed", built block by block on the
// scene's canvas.
using Builder = std::function<void(Pyx_ProgramBuilder&, Corvel::SceneObject* play)>;
ZvMainGameRun::ProgramSource Built(Builder build) {
  return [build](Pyx_ProgramBuilder& program, std::string&) {
    build(program, program.AddBlock("Blocks/WhenPlayClicked"));
    return true;
  };
}

Corvel::SceneObject* Move(Pyx_ProgramBuilder& program, Corvel::SceneObject* into, int tiles, int section = 0) {
  Corvel::SceneObject* block = program.AddBlock("Blocks/MoveForward", into, section);
  program.SetInput(block, 0, 0, std::to_string(tiles));
  return block;
}

// ----- every level

class EveryLevelTest : public LevelSetTest, public ::testing::WithParamInterface<LevelId> {};

TEST_P(EveryLevelTest, TheReferenceSolutionClearsWithThreeStarsAndTheEmptyProgramFails) {
  const LevelId id = GetParam();
  ZvLevelCheckResult reference = Play(id, ZvMainGameRun::FromFile(Solution(id)));
  EXPECT_EQ(reference.ResultName(), "clear") << Tag(id) << " ends at " << reference.tileX << "x" << reference.tileZ;
  EXPECT_EQ(reference.stars, 3);
  // Every board of a level of several, with all its meat on the way.
  for (int variant = 2; variant <= reference.variantCount; ++variant) {
    ZvLevelCheckResult board = Play(id, ZvMainGameRun::FromFile(Solution(id)), std::nullopt, 0.0f, variant);
    EXPECT_EQ(board.ResultName(), "clear") << Tag(id) << " board " << variant << " ends at " << board.tileX << "x"
                                           << board.tileZ;
    EXPECT_EQ(board.stars, 3) << Tag(id) << " board " << variant;
    EXPECT_EQ(board.meatTaken, board.meatPlaced) << Tag(id) << " board " << variant;
  }
  EXPECT_TRUE(reference.outsideBlocks.empty()) << Tag(id) << " uses " << reference.outsideBlocks.front();
  EXPECT_TRUE(reference.numbersAboveLargest.empty()) << Tag(id) << " types " << reference.numbersAboveLargest.front();
  // The clear popup's mark measures against the reference: the shortest
  // program known.
  EXPECT_EQ(reference.shortestProgram, reference.programBlocks) << Tag(id);
  // The meat count the level states is what lies on the board, all of it
  // within the pupil's reach on the way.
  EXPECT_GT(reference.meatPlaced, 0);
  EXPECT_EQ(reference.meatTaken, reference.meatPlaced);

  ZvLevelCheckResult empty = Play(id, Built([](Pyx_ProgramBuilder&, Corvel::SceneObject*) {}));
  EXPECT_EQ(empty.ResultName(), "fail");
  EXPECT_EQ(empty.codingBlockCount, 0);
}

TEST_P(EveryLevelTest, TheBoardPassesTheLevelFileChecks) {
  const LevelId id = GetParam();
  std::ifstream file(Corvel::Resources::Root() / "01. Levels" / ("Level" + Tag(id) + ".level"));
  std::stringstream text;
  text << file.rdbuf();
  auto parsed = Halvorn::Zarvo::ZvLevelFile::Parse(text.str());
  const auto* fault = std::get_if<Halvorn::Zarvo::ZvLevelError>(&parsed);
  EXPECT_EQ(fault, nullptr) << Tag(id) << ":" << (fault ? fault->line : 0) << ": " << (fault ? fault->what : "");
}

std::vector<LevelId> AllLevels() {
  std::vector<LevelId> levels;
  for (int stage = 1; stage <= Halvorn::Zarvo::kStageCount; ++stage) {
    for (int level = 1; level <= Halvorn::Zarvo::kLevelsPerStage; ++level) levels.push_back({stage, level});
  }
  return levels;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevelTest, ::testing::ValuesIn(AllLevels()),
                         [](const auto& test) { return "Level" + std::to_string(test.param.stage) + "_" +
                                                       std::to_string(test.param.level); });

// Meat is 10 points and so is each egg rescued or destroyed: the egg levels'
// references reach every egg.
TEST_F(LevelSetTest, TheEggLevelsReferencesRescueOrDestroyEveryEgg) {
  struct EggLevel {
    LevelId level;
    int score;
    int eggs;
  };
  for (EggLevel egg :
       {EggLevel{{6, 1}, 20, 1}, EggLevel{{6, 2}, 20, 1}, EggLevel{{6, 4}, 50, 3}, EggLevel{{6, 5}, 50, 3}}) {
    ZvLevelCheckResult run = Play(egg.level, ZvMainGameRun::FromFile(Solution(egg.level)));
    EXPECT_EQ(run.score, egg.score) << Tag(egg.level);
    EXPECT_EQ(run.eggsRight, egg.eggs) << Tag(egg.level);
    EXPECT_EQ(run.eggsWrong + run.eggsUntouched, 0) << Tag(egg.level);
  }
}

// 6-2's walk ends beside its egg: destroying it is right, rescuing it is a
// wrong guess that leaves it there, and doing nothing leaves it untouched.
// The clear does not depend on it; the checker's egg count does.
TEST_F(LevelSetTest, TheEggCountTellsTheRightActionFromAWrongGuessAndFromNone) {
  struct Action {
    const char* block;  // none for no action at the end
    int right;
    int wrong;
    int untouched;
  };
  for (Action action : {Action{"Blocks/Destroy", 1, 0, 0}, Action{"Blocks/Rescue", 0, 1, 0}, Action{nullptr, 0, 0, 1}}) {
    const std::string what = action.block ? action.block : "no action";
    ZvLevelCheckResult run = Play({6, 2}, Built([&action](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Corvel::SceneObject* stairs = program.AddBlock("Blocks/Repeat", play);
                                    program.SetInput(stairs, 0, 0, "4");
                                    Move(program, stairs, 1);
                                    program.AddBlock("Blocks/TurnRight", stairs);
                                    Move(program, stairs, 1);
                                    program.AddBlock("Blocks/TurnLeft", stairs);
                                    Move(program, play, 2);
                                    if (action.block) program.AddBlock(action.block, play);
                                  }));
    EXPECT_EQ(run.ResultName(), "clear") << what;
    EXPECT_EQ(run.eggsRight, action.right) << what;
    EXPECT_EQ(run.eggsWrong, action.wrong) << what;
    EXPECT_EQ(run.eggsUntouched, action.untouched) << what;
  }
}

// ----- programs that ignore what a stage teaches

struct IgnoredIdea {
  const char* why;
  LevelId level;
  int tiles;  // one straight move of this many tiles
  const char* result;
};

// Stage 3: the largest number of the story (4) in one move. Stage 4: a
// straight walk to the goal's row. Stage 5: a straight walk without waiting.
constexpr IgnoredIdea kIgnoredIdeas[] = {
    {"3-1 is a staircase", {3, 1}, 4, "death"},
    {"3-2 goes round a lake", {3, 2}, 4, "fail"},
    {"3-3 has Rexes in the way", {3, 3}, 4, "death"},
    {"3-4 is a staircase", {3, 4}, 4, "death"},
    {"3-5 goes round", {3, 5}, 4, "fail"},
    {"4-1 fire", {4, 1}, 6, "death"},
    {"4-2 fire", {4, 2}, 8, "death"},
    {"4-3 fire", {4, 3}, 8, "death"},
    {"4-4 fire", {4, 4}, 6, "death"},
    {"4-5 fire", {4, 5}, 8, "death"},
    {"5-2 Cant", {5, 2}, 5, "death"},
    {"5-3 Cant", {5, 3}, 8, "death"},
    {"5-4 Cants", {5, 4}, 6, "death"},
};

TEST_F(LevelSetTest, ProgramsThatIgnoreTheStagesIdeaDoNotClear) {
  for (const IgnoredIdea& idea : kIgnoredIdeas) {
    ZvLevelCheckResult run =
        Play(idea.level, Built([&idea](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
               Move(program, play, idea.tiles);
             }));
    EXPECT_EQ(run.ResultName(), idea.result) << idea.why;
  }
}

// Programs a pupil might write without the level's idea, saved as the
// editor saves them (tests/data/idea-ignoring, written from the level
// files and the save format): a straight line of moves where the idea is
// the repeat, jumps and attacks at fixed places where it is a sensor, a
// counted repeat for repeat-until, fixed rests for the wait on the Cant.
// None clears every board at every start moment; most clear the first
// board with Play pressed at once, so it is the other boards and the
// other moments that catch them. Beside each level's reference, which
// clears them all.
enum class eCaughtBy { Budget, Boards, StartMoments };

struct NotLooking {
  LevelId level;
  const char* program;
  eCaughtBy caughtBy;
  bool clearsTheFirstRun;  // board 1, Play pressed at once
};

constexpr NotLooking kNotLooking[] = {
    {{3, 1}, "a-straight-line", eCaughtBy::Budget, false},
    {{3, 2}, "a-straight-line", eCaughtBy::Budget, false},
    {{3, 3}, "a-straight-line", eCaughtBy::Budget, false},
    {{3, 4}, "a-straight-line", eCaughtBy::Budget, false},
    {{3, 5}, "a-straight-line", eCaughtBy::Budget, false},
    {{4, 2}, "jumps-where-the-first-board-burns", eCaughtBy::Boards, true},
    {{4, 2}, "a-jump-every-step", eCaughtBy::Boards, false},
    {{4, 3}, "jumps-where-the-first-board-burns", eCaughtBy::Boards, true},
    {{4, 3}, "an-if-then-a-walk-every-step", eCaughtBy::Boards, false},
    {{4, 4}, "jumps-where-the-first-board-burns", eCaughtBy::Boards, true},
    {{4, 4}, "an-if-then-a-walk-every-step", eCaughtBy::Boards, false},
    {{4, 5}, "an-attack-where-the-first-boards-rex-stands", eCaughtBy::Boards, true},
    {{4, 5}, "the-fire-sensor-alone", eCaughtBy::Boards, false},
    {{5, 1}, "a-counted-repeat", eCaughtBy::Boards, true},
    {{5, 1}, "jumps-where-the-first-board-burns", eCaughtBy::Boards, true},
    {{5, 2}, "idles-in-place-of-the-cant-sensor", eCaughtBy::StartMoments, true},
    {{5, 3}, "a-wait-in-place-of-the-cant-sensor", eCaughtBy::StartMoments, true},
    {{5, 4}, "a-wait-in-place-of-the-cant-sensor", eCaughtBy::StartMoments, true},
    {{5, 5}, "a-wait-in-place-of-the-cant-sensor", eCaughtBy::StartMoments, true},
};

TEST_F(LevelSetTest, ProgramsThatIgnoreTheLevelsIdeaFailWhereTheReferenceClearsEverywhere) {
  std::vector<std::string> references;
  for (const NotLooking& c : kNotLooking) {
    const std::string name = Tag(c.level) + " " + c.program;
    const auto file = std::filesystem::path(ZARVO_TEST_DATA) / "idea-ignoring" /
                      ("Level" + Tag(c.level) + "." + c.program + ".Pyx");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    std::vector<ZvLevelCheckResult> runs = PlayEveryBoard(c.level, ZvMainGameRun::FromFile(file));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().Cleared(), c.clearsTheFirstRun) << name;
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const auto& run) { return !run.Cleared(); })) << name;
    switch (c.caughtBy) {
    case eCaughtBy::Budget:
      EXPECT_TRUE(runs.front().OverBudget()) << name;
      break;
    case eCaughtBy::Boards:
      EXPECT_GT(runs.front().variantCount, 1) << name;
      break;
    case eCaughtBy::StartMoments:
      EXPECT_GT(runs.front().cantCycleSeconds, 0.0f) << name;
      break;
    }
    if (std::find(references.begin(), references.end(), Tag(c.level)) != references.end()) continue;
    references.push_back(Tag(c.level));
    for (const ZvLevelCheckResult& run : PlayEveryBoard(c.level, ZvMainGameRun::FromFile(Solution(c.level)))) {
      EXPECT_TRUE(run.Cleared()) << Tag(c.level) << " reference, board " << run.variant << ", Play after "
                                 << run.secondsBeforePlay << " s: " << run.ResultName();
    }
  }
}

// The egg levels' boards differ in which egg wants which action: a program
// that gives one action without looking gets some egg wrong, and with it
// loses the best-program mark however short it is; the reference, whose
// egg sensors choose, gets every egg right on every board. The clear does
// not depend on the eggs.
struct EggGuess {
  LevelId level;
  const char* program;  // under idea-ignoring, or none for the reference
  int right;            // over every board
  int wrong;
};

constexpr EggGuess kEggGuesses[] = {
    {{6, 2}, nullptr, 2, 0},
    {{6, 2}, "destroy-without-looking", 1, 1},
    {{6, 4}, nullptr, 6, 0},
    {{6, 4}, "rescue-at-every-corner", 3, 3},
    {{6, 4}, "destroy-at-every-corner", 3, 3},
    // Shorter than the reference, so only the eggs keep it from the mark.
    {{6, 4}, "a-straight-line", 3, 3},
    {{6, 5}, nullptr, 6, 0},
    {{6, 5}, "rescue-at-every-corner", 3, 3},
    {{6, 5}, "destroy-at-every-corner", 3, 3},
};

TEST_F(LevelSetTest, TheEggSensorsDecideTheActionOnEveryBoard) {
  for (const EggGuess& c : kEggGuesses) {
    const std::string name = Tag(c.level) + " " + (c.program ? c.program : "reference");
    const auto file = c.program ? std::filesystem::path(ZARVO_TEST_DATA) / "idea-ignoring" /
                                      ("Level" + Tag(c.level) + "." + c.program + ".Pyx")
                                : Solution(c.level);
    int right = 0;
    int wrong = 0;
    for (const ZvLevelCheckResult& run : PlayEveryBoard(c.level, ZvMainGameRun::FromFile(file))) {
      EXPECT_EQ(run.ResultName(), "clear") << name << " board " << run.variant;
      EXPECT_GT(run.variantCount, 1) << name;
      EXPECT_EQ(run.eggsUntouched, 0) << name << " board " << run.variant;
      right += run.eggsRight;
      wrong += run.eggsWrong;
    }
    EXPECT_EQ(right, c.right) << name;
    EXPECT_EQ(wrong, c.wrong) << name;
  }
}

// 5-5 and 6-3 have every check but the wait for the Cant: at some moment
// of the Cant's round the Cant meets the dinosaur that does not wait.
TEST_F(LevelSetTest, SensorLoopsThatDoNotWaitForTheCantMeetIt) {
  auto sensorLoop = [](Pyx_ProgramBuilder& program, Corvel::SceneObject* into, bool attack) {
    Corvel::SceneObject* loop = program.AddBlock("Blocks/RepeatUntil", into);
    program.FillInput("Blocks/SensorEnd", loop, 0, 0);
    if (attack) {
      Corvel::SceneObject* rex = program.AddBlock("Blocks/If", loop);
      program.FillInput("Blocks/SensorRex", rex, 0, 0);
      program.AddBlock("Blocks/Attack", rex);
    }
    Corvel::SceneObject* fire = program.AddBlock("Blocks/IfElse", loop);
    program.FillInput("Blocks/SensorFire", fire, 0, 0);
    program.AddBlock("Blocks/Jump", fire, 0);
    Move(program, fire, 1, 1);
  };
  struct Crossing {
    LevelId level;
    bool attack;
    int tileZ;  // the Cant's row
  };
  for (Crossing crossing : {Crossing{{5, 5}, true, 2}, Crossing{{6, 3}, false, 4}}) {
    int met = 0;
    for (const ZvLevelCheckResult& run :
         PlayOverTheRound(crossing.level, Built([&](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                            sensorLoop(program, play, crossing.attack);
                          }))) {
      if (run.ResultName() == "death" && run.tileZ == crossing.tileZ) ++met;
    }
    EXPECT_GT(met, 0) << Tag(crossing.level);
  }
}

// 5-4 rests a random while before each wait for a Cant: the sensor's wait
// makes every draw safe, the ends of the draw (1 and 3 seconds) included.
TEST_F(LevelSetTest, TheRandomRestOf5_4ClearsWhateverItDraws) {
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u, 2026u}) {
    ZvLevelCheckResult run = Play({5, 4}, ZvMainGameRun::FromFile(Solution({5, 4})), seed);
    EXPECT_EQ(run.ResultName(), "clear") << "seed " << seed;
    EXPECT_EQ(run.stars, 3) << "seed " << seed;
  }
  for (const char* rest : {"1", "3"}) {
    ZvLevelCheckResult run = Play({5, 4}, Built([rest](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Corvel::SceneObject* both = program.AddBlock("Blocks/Repeat", play);
                                    program.SetInput(both, 0, 0, "2");
                                    program.SetInput(program.AddBlock("Blocks/Wait", both), 0, 0, rest);
                                    Corvel::SceneObject* until = program.AddBlock("Blocks/RepeatUntil", both);
                                    program.FillInput("Blocks/SensorCant", until, 0, 0);
                                    program.AddBlock("Blocks/Idle", until);
                                    program.SetInput(program.AddBlock("Blocks/Wait", both), 0, 0, "4");
                                    Move(program, both, 3);
                                  }));
    EXPECT_EQ(run.ResultName(), "clear") << "a rest of " << rest << " s";
  }
}

// 5-5's walks stop at the goal Or at a fire ahead: a walk that stops at
// only one of the two goes into the fire or past the goal into the forest.
TEST_F(LevelSetTest, TheWalksOf5_5StopOnlyWithBothConditions) {
  struct Stop {
    const char* sensor;
    const char* result;
    int tileZ;
  };
  for (Stop stop : {Stop{"Blocks/SensorEnd", "death", 3}, Stop{"Blocks/SensorFire", "death", 9}}) {
    ZvLevelCheckResult run = Play({5, 5}, Built([&stop](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Move(program, play, 1);
                                    Corvel::SceneObject* wait = program.AddBlock("Blocks/RepeatUntil", play);
                                    program.FillInput("Blocks/SensorCant", wait, 0, 0);
                                    program.AddBlock("Blocks/Idle", wait);
                                    program.SetInput(program.AddBlock("Blocks/Wait", play), 0, 0, "4");
                                    Corvel::SceneObject* all = program.AddBlock("Blocks/RepeatUntil", play);
                                    program.FillInput("Blocks/SensorEnd", all, 0, 0);
                                    Corvel::SceneObject* walk = program.AddBlock("Blocks/RepeatUntil", all);
                                    program.FillInput(stop.sensor, walk, 0, 0);
                                    Move(program, walk, 1);
                                    Corvel::SceneObject* fire = program.AddBlock("Blocks/If", all);
                                    program.FillInput("Blocks/SensorFire", fire, 0, 0);
                                    program.AddBlock("Blocks/Jump", fire);
                                  }));
    EXPECT_EQ(run.ResultName(), stop.result) << "stopping at " << stop.sensor;
    EXPECT_EQ(run.tileZ, stop.tileZ) << "stopping at " << stop.sensor;
  }
}

// 6-3's Cant walks across the fire in the dinosaur's way. Waiting for it
// there, the dinosaur steps only when neither fire nor the Cant is ahead
// and jumps when the fire is And Not the Cant: a step or a jump guarded by
// one sensor alone goes into the Cant or into the fire.
TEST_F(LevelSetTest, TheStepOf6_3NeedsNeitherFireNorCant) {
  for (const char* watched : {"Blocks/SensorFire", "Blocks/SensorCant"}) {
    ZvLevelCheckResult run = Play({6, 3}, Built([watched](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Move(program, play, 1);
                                    program.AddBlock("Blocks/Jump", play);
                                    Corvel::SceneObject* wait = program.AddBlock("Blocks/RepeatUntil", play);
                                    program.FillInput("Blocks/SensorCant", wait, 0, 0);
                                    program.AddBlock("Blocks/Idle", wait);
                                    Corvel::SceneObject* all = program.AddBlock("Blocks/RepeatUntil", play);
                                    program.FillInput("Blocks/SensorEnd", all, 0, 0);
                                    Corvel::SceneObject* step = program.AddBlock("Blocks/IfElse", all);
                                    Corvel::SceneObject* no = program.FillInput("Blocks/Not", step, 0, 0);
                                    program.FillInput(watched, no, 0, 0);
                                    Move(program, step, 1, 0);
                                    Corvel::SceneObject* jump = program.AddBlock("Blocks/If", step, 1);
                                    program.FillInput("Blocks/SensorFire", jump, 0, 0);
                                    program.AddBlock("Blocks/Jump", jump);
                                  }));
    EXPECT_EQ(run.ResultName(), "death") << "watching only " << watched;
    EXPECT_EQ(run.tileZ, 4) << "watching only " << watched;
  }
}

// 6-4's spiral grows a tile each side: a repeat with a side of fixed
// length runs into the forest, whichever length it takes.
TEST_F(LevelSetTest, TheSpiralOf6_4NeedsTheGrowingCounter) {
  for (int side : {1, 2, 3}) {
    ZvLevelCheckResult run = Play({6, 4}, Built([side](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Corvel::SceneObject* sides = program.AddBlock("Blocks/Repeat", play);
                                    program.SetInput(sides, 0, 0, "7");
                                    Move(program, sides, side);
                                    program.AddBlock("Blocks/TurnRight", sides);
                                  }));
    EXPECT_EQ(run.ResultName(), "death") << "sides of " << side;
  }
}

// 6-4's inner sides turn right and its sides longer than 3 turn left: the
// growing counter that always turns the same way runs into the forest.
TEST_F(LevelSetTest, TheSpiralOf6_4TurnsLeftOnlyWhenTheCounterIsBiggerThan3) {
  struct OneWay {
    const char* turn;
    int tileX;
    int tileZ;
  };
  ZarvoTest::TempFolder folder;
  for (OneWay way : {OneWay{"Blocks/TurnRight", 1, 6}, OneWay{"Blocks/TurnLeft", 2, 8}}) {
    const std::filesystem::path file = folder.Path() / "spiral.Pyx";
    SaveSevenCountedSides(file, [&way](Pyx_ProgramBuilder& program, Corvel::SceneObject* sides) {
      program.FillInput("Blocks/Variable", program.AddBlock("Blocks/MoveForward", sides), 0, 0);
      program.AddBlock(way.turn, sides);
    });
    ZvLevelCheckResult run = Play({6, 4}, ZvMainGameRun::FromFile(file));
    EXPECT_EQ(run.ResultName(), "death") << "always " << way.turn;
    EXPECT_EQ(run.tileX, way.tileX) << "always " << way.turn;
    EXPECT_EQ(run.tileZ, way.tileZ) << "always " << way.turn;
  }
}

// 6-5's sawtooth turns left on its middle sides, where exactly one of
// "past 2" and "past 4" holds for the side counter: Xor says so, and Xnor
// or Nand (of "past 2" and "under 5") say the opposite for the right turn.
// The same two questions joined by Or or by And turn the wrong way and run
// into the forest.
TEST_F(LevelSetTest, TheSawtoothOf6_5TurnsLeftWhenOnlyOneOfItsQuestionsHolds) {
  struct Join {
    const char* block;
    const char* second;  // "past 4" (v > 4) or "under 5" (5 > v)
    const char* whenTrue;
    const char* result;
    int tileX;
    int tileZ;
  };
  const Join joins[] = {
      {"Blocks/Xor", "past 4", "Blocks/TurnLeft", "clear", 7, 3},
      {"Blocks/Xnor", "past 4", "Blocks/TurnRight", "clear", 7, 3},
      {"Blocks/Nand", "under 5", "Blocks/TurnRight", "clear", 7, 3},
      {"Blocks/Or", "past 4", "Blocks/TurnLeft", "death", 4, 5},
      {"Blocks/And", "past 4", "Blocks/TurnLeft", "death", 2, 3},
  };
  ZarvoTest::TempFolder folder;
  for (const Join& join : joins) {
    const std::filesystem::path file = folder.Path() / "sawtooth.Pyx";
    SaveSevenCountedSides(file, [&join](Pyx_ProgramBuilder& program, Corvel::SceneObject* sides) {
      Move(program, sides, 2);
      Corvel::SceneObject* turn = program.AddBlock("Blocks/IfElse", sides);
      Corvel::SceneObject* joined = program.FillInput(join.block, turn, 0, 0);
      Corvel::SceneObject* past2 = program.FillInput("Blocks/BiggerThan", joined, 0, 0);
      program.FillInput("Blocks/Variable", past2, 0, 0);
      program.SetInput(past2, 0, 1, "2");
      Corvel::SceneObject* second = program.FillInput("Blocks/BiggerThan", joined, 0, 1);
      const bool under = std::string(join.second) == "under 5";
      program.FillInput("Blocks/Variable", second, 0, under ? 1 : 0);
      program.SetInput(second, 0, under ? 0 : 1, under ? "5" : "4");
      const bool left = std::string(join.whenTrue) == "Blocks/TurnLeft";
      program.AddBlock("Blocks/TurnLeft", turn, left ? 0 : 1);
      program.AddBlock("Blocks/TurnRight", turn, left ? 1 : 0);
    });
    ZvLevelCheckResult run = Play({6, 5}, ZvMainGameRun::FromFile(file));
    EXPECT_EQ(run.ResultName(), join.result) << join.block;
    EXPECT_EQ(run.tileX, join.tileX) << join.block;
    EXPECT_EQ(run.tileZ, join.tileZ) << join.block;
  }
}

// Stage 3's idea is the repeat: each level's block budget holds its
// reference and not the same walk written out block by block ("M4" a move
// of 4, "R" and "L" turns, "A" an attack), which is refused unplayed.
TEST_F(LevelSetTest, TheSnowStagesBudgetsHoldTheRepeatButNotTheWalkWrittenOut) {
  struct WrittenOut {
    LevelId level;
    int budget;
    std::vector<std::string> steps;
  };
  auto times = [](int count, std::vector<std::string> steps) {
    std::vector<std::string> all;
    for (int i = 0; i < count; ++i) all.insert(all.end(), steps.begin(), steps.end());
    return all;
  };
  auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<std::string> stair = {"M1", "R", "M1", "L"};
  const WrittenOut walks[] = {
      {{3, 1}, 7, times(4, stair)},
      {{3, 2}, 5, {"M4", "R", "M4", "R", "M4"}},
      {{3, 3}, 7, {"M1", "A", "M2", "A", "M2", "A", "M2"}},
      {{3, 4}, 9, joined(joined(times(3, stair), {"M1"}), joined(times(3, stair), {"M1"}))},
      {{3, 5}, 7, joined(times(3, {"M4", "M2", "R"}), {"M1"})},
  };
  for (const WrittenOut& walk : walks) {
    ZvLevelCheckResult reference = Play(walk.level, ZvMainGameRun::FromFile(Solution(walk.level)));
    EXPECT_EQ(reference.maxBlocks, walk.budget) << Tag(walk.level);
    EXPECT_LE(reference.programBlocks, walk.budget) << Tag(walk.level);
    ZvLevelCheckResult run = Play(walk.level, Built([&walk](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    for (const std::string& step : walk.steps) {
                                      if (step[0] == 'M') Move(program, play, step[1] - '0');
                                      else if (step == "R") program.AddBlock("Blocks/TurnRight", play);
                                      else if (step == "L") program.AddBlock("Blocks/TurnLeft", play);
                                      else program.AddBlock("Blocks/Attack", play);
                                    }
                                  }));
    EXPECT_EQ(run.ResultName(), "invalid") << Tag(walk.level);
    EXPECT_TRUE(run.OverBudget()) << Tag(walk.level);
    EXPECT_EQ(run.programBlocks, static_cast<int>(walk.steps.size()) + 1) << Tag(walk.level);
    EXPECT_EQ(run.frames, 0) << Tag(walk.level);
  }
}

// The snow stage's story has no big numbers: its references count with
// repeats and type nothing above 4.
TEST_F(LevelSetTest, TheSnowStagesReferencesTypeNoNumberAbove4) {
  for (int level = 1; level <= 5; ++level) {
    for (const std::string& value : ElementTexts(SolutionText({3, level}), "<value>")) {
      EXPECT_LE(std::stoi(value), 4) << "3-" << level;
    }
  }
}

// The snow stage's block sets cap typed numbers at 4; the other stages let
// any number through. The checker names what a program typed above the cap.
TEST_F(LevelSetTest, OnlyTheSnowStageCapsTypedNumbersAndTheCheckerNamesThoseAbove) {
  struct Cap {
    LevelId level;
    std::optional<int> largest;
    std::vector<std::string> above;
  };
  const Cap caps[] = {{{2, 5}, std::nullopt, {}}, {{3, 1}, 4, {"9"}}, {{3, 5}, 4, {"9"}}, {{4, 1}, std::nullopt, {}}};
  for (const Cap& cap : caps) {
    ZvLevelCheckResult run = Play(cap.level, Built([](Pyx_ProgramBuilder& program, Corvel::SceneObject* play) {
                                    Move(program, play, 9);
                                    Move(program, play, 4);
                                  }));
    EXPECT_EQ(run.largestNumber, cap.largest) << Tag(cap.level);
    EXPECT_EQ(run.numbersAboveLargest, cap.above) << Tag(cap.level);
  }
}

// Each of the game's own blocks is needed by some level: a change to a
// level that leaves one of them unused shows here. Xnor and Nand say 6-5's
// turn the other way round from its reference's Xor; the sawtooth proof
// above plays each of them there.
TEST_F(LevelSetTest, TheReferenceSolutionsUseEveryCommandControlAndSensorBlock) {
  std::set<std::string> used;
  for (LevelId id : AllLevels()) {
    for (const std::string& kind : ElementTexts(SolutionText(id), "<blockName>")) used.insert(kind);
  }
  const std::set<std::string> expected = {
      "AddVariable", "And", "Attack", "BiggerThan", "BreakLoop", "Destroy", "Division", "Equal", "Idle", "If", "IfElse",
      "Jump", "Minus", "MoveForward", "Multiply", "Nor", "Not", "Or", "Random", "Repeat", "RepeatForever", "RepeatUntil",
      "Rescue", "SensorCant", "SensorEggDestroy", "SensorEggRescue", "SensorEnd", "SensorFire", "SensorRex",
      "SetVariable", "Sum", "TurnLeft", "TurnRight", "Variable", "Wait", "WhenPlayClicked", "Xor"};
  EXPECT_EQ(used, expected);
}

} // namespace
