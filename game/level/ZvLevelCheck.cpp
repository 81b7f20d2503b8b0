/*
 * Plays one program on one level in the current World and reports how it ended. Run resets the
 * session, reads which blocks the level offers, opens the dinosaur and the board, loads the
 * program through the caller's source, and then steps frames until the end check decides or the
 * frame limit is reached. The order matters, because the pieces meet through shared state: the
 * session, the current World and the dinosaur's instance. A fault in loading returns at once as an
 * error, while blocks and numbers beyond the level's offer are merely listed in the result.
 */
#include "game/level/ZvLevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockSectionHeader_InputField.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "game/ZvNetDataCenter.h"
#include "game/level/ZvLevelClock.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageCodeBlocks.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kDinosaurTemplate = "02. Units/Dinosaur";

// The pattern must take exactly two ints. Stage 1 and level 2 with %02d give "01-02", and a text
// longer than the buffer would be cut, not written past its end.
std::string PathOf(const char* pattern, int stage, int level) {
  char path[80];
  std::snprintf(path, sizeof path, pattern, stage, level);
  return path;
}

// The larger of the two components names the direction, so (0.9, 0, 0.1) is "Right". On a tie the
// z axis is used, and a zero vector therefore reads as "Up".
const char* FacingName(Corvel::Vector3 forward) {
  if (std::abs(forward.x) > std::abs(forward.z)) return forward.x > 0 ? "Right" : "Left";
  return forward.z >= 0 ? "Up" : "Down";
}

struct Offered {
  std::set<std::string> names;
  std::optional<int> largestNumber;
};

// The kinds of block the level offers and its cap on typed numbers. The
// palette itself is not kept: the run needs only its names, and its blocks
// must not take part in Play.
std::variant<Offered, ZvLevelCheckError> OfferedBlocks(const std::string& path) {
  Corvel::SceneObject* set = Corvel::Resources::InstantiateTemplate(path);
  if (!set) return ZvLevelCheckError{"the block set " + path + " did not load"};
  Offered offered;
  // The children's object names serve as block kinds. ProgramBlocks takes the object names of the
  // program's blocks in the same way, which is what makes the two lists comparable.
  for (const auto& child : set->Children()) offered.names.insert(child->Name());
  if (const auto* cap = set->GetComponent<ZvStageCodeBlocks>()) offered.largestNumber = cap->LargestNumber;
  // Names and cap have been copied out by now, so nothing in the result points into the destroyed
  // set.
  Corvel::World::Current().DestroyImmediate(set);
  return offered;
}

// Every block of the program, operations inside inputs included, by kind.
std::vector<std::string> ProgramBlocks(const Pyx_ProgramBuilder& program) {
  std::vector<std::string> kinds;
  for (Pyx_Block* block : program.Env()->Owner()->GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::Yes)) {
    kinds.push_back(block->Owner()->Name());
  }
  return kinds;
}

struct Stage {
  ZvMainAvatar* dinosaur = nullptr;
  ZvStageGameMap* board = nullptr;
};

// Dinosaur, then board, started as the main-game scene's OpenLevel starts it.
std::variant<Stage, ZvLevelCheckError> OpenBoard(const std::string& path) {
  Corvel::SceneObject* dinosaurObject = Corvel::Resources::InstantiateTemplate(kDinosaurTemplate);
  Stage stage;
  stage.dinosaur = dinosaurObject ? dinosaurObject->GetComponent<ZvMainAvatar>() : nullptr;
  if (!stage.dinosaur) return ZvLevelCheckError{std::string("the dinosaur ") + kDinosaurTemplate + " did not load"};
  ZvMainAvatar::SetInstance(stage.dinosaur);
  Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(path);
  stage.board = made ? made->GetComponent<ZvStageGameMap>() : nullptr;
  if (!stage.board) return ZvLevelCheckError{"the level " + path + " did not load"};
  stage.board->OnStartGameLevel();
  if (stage.board->Malformed()) return ZvLevelCheckError{"the level " + path + " cannot be played: " +
                                                         *stage.board->Malformed()};
  stage.dinosaur->OnEnable();
  return stage;
}

} // namespace

std::string ZvLevelCheckResult::ResultName() const {
  // Running is what a run cut off by the limit leaves behind, and LevelOutcomeName would call it
  // "running", so it is renamed here.
  return outcome == eLevelOutcome::Running ? "timeout" : LevelOutcomeName(outcome);
}

ZvLevelCheck::ProgramSource ZvLevelCheck::FromFile(const std::filesystem::path& file) {
  // The path is captured by value, so the returned source may outlive the argument.
  return [file](Pyx_ProgramBuilder& program, std::string& error) {
    Pyx_LoadReport report = program.LoadProgram(file);
    if (!report.ok) error = "the program " + file.string() + " does not load: " + report.error;
    return report.ok;
  };
}

std::vector<std::string> ZvLevelCheck::NumbersAboveLargest(const Pyx_ProgrammingEnv& env) {
  std::vector<std::string> above;
  if (!env.largestInputNumber) return above;
  for (auto* input : env.Owner()->GetComponentsInChildren<Pyx_BlockSectionHeader_InputField>(
           Corvel::IncludeInactive::Yes)) {
    // An input an operation took the place of is switched off and not read.
    Corvel::SceneObject* object = input->Owner();
    if (!object->ActiveSelf() || object->IsDestroyRequested()) continue;
    const Corvel::InputField* field = input->Field();
    if (!field) continue;
    // A text the environment hands back unchanged is within the limit. A changed one is listed as
    // the pupil typed it, and the same number in two inputs is listed twice.
    if (env.WithinLargestNumber(field->GetText()) != field->GetText()) above.push_back(field->GetText());
  }
  return above;
}

std::string ZvLevelCheck::LevelPath(int stage, int level) { return PathOf("01. Levels/Level%02d-%02d", stage, level); }

std::string ZvLevelCheck::BlockSetPath(int stage, int level) {
  return PathOf("01. Levels/StageCodeBlocks%02d-%02d", stage, level);
}

std::variant<ZvLevelCheckResult, ZvLevelCheckError> ZvLevelCheck::Run(int stage, int level,
                                                                      const ProgramSource& source, float maxSeconds) {
  // The score and the meat taken are read from the session at the end, so it is reset before
  // anything of this run touches it; stage and level are set after the reset.
  ZvNetDataCenter::ResetSession();
  ZvNetDataCenter::SetStage(stage);
  ZvNetDataCenter::SetGameLevel(level);
  auto offered = OfferedBlocks(BlockSetPath(stage, level));
  if (auto* fault = std::get_if<ZvLevelCheckError>(&offered)) return *fault;

  // The block engine comes before the board, so that the board hears Play.
  Pyx_ProgramBuilder program;
  auto opened = OpenBoard(LevelPath(stage, level));
  if (auto* fault = std::get_if<ZvLevelCheckError>(&opened)) return *fault;
  const Stage board = std::get<Stage>(opened);

  std::string error;
  if (!source(program, error)) return ZvLevelCheckError{error};
  program.Env()->UpdateBlocksList();
  program.Execution()->UpdateBlocksStackList();

  ZvLevelCheckResult result;
  result.stage = stage;
  result.level = level;
  const Offered& offeredSet = std::get<Offered>(offered);
  const std::set<std::string>& offeredNames = offeredSet.names;
  // The cap has to be in the environment before the next call: without one NumbersAboveLargest
  // returns an empty list.
  program.Env()->largestInputNumber = offeredSet.largestNumber;
  result.largestNumber = offeredSet.largestNumber;
  result.numbersAboveLargest = NumbersAboveLargest(*program.Env());
  std::vector<std::string> kinds = ProgramBlocks(program);
  result.programBlocks = static_cast<int>(kinds.size());
  for (const std::string& kind : kinds) {
    // Each kind is reported once, however often the program uses it, in the order of first use.
    bool listed = std::find(result.outsideBlocks.begin(), result.outsideBlocks.end(), kind) != result.outsideBlocks.end();
    if (!offeredNames.contains(kind) && !listed) result.outsideBlocks.push_back(kind);
  }

  // As the Play button does: blocks start listening, the last edit is
  // dropped (every stack flattens its script), then Play.
  ZvLevelClock clock(0, board.board->LevelSetting.GameTime);
  Corvel::World& world = Corvel::World::Current();
  // This frame runs before Play, so it is not in result.frames or gameSeconds.
  world.Step(kFrameSeconds);
  clock.Advance(kFrameSeconds);
  program.Drop();
  program.Execution()->Play();
  // Rounded up, so a part of a frame still gets a whole one; the default 600 s make 36000 frames.
  // With a limit of 0 no frame is played and the run reads as a timeout.
  const int maxFrames = static_cast<int>(std::ceil(maxSeconds / kFrameSeconds));
  while (result.outcome == eLevelOutcome::Running && result.frames < maxFrames) {
    world.Step(kFrameSeconds);
    clock.Advance(kFrameSeconds);
    ++result.frames;
    // Asked after the step, so it judges where this frame left the dinosaur and the program.
    result.outcome = ZvLevelEndCheck::Check(*board.board, *board.dinosaur, *program.Execution());
  }
  // The program is still going when the limit ends the run. The outcome stays Running, which
  // ResultName turns into "timeout".
  if (result.outcome == eLevelOutcome::Running) program.Execution()->Stop();

  // Multiplied from the frame count instead of summed, so rounding does not build up: 90 frames
  // give 1.5 s.
  result.gameSeconds = static_cast<float>(result.frames) * kFrameSeconds;
  result.stars = result.Cleared() ? clock.Stars() : 0;
  result.codingBlockCount = board.dinosaur->CodingBlockCount;
  result.score = ZvNetDataCenter::Score;
  result.meatTaken = ZvNetDataCenter::GameItemCount_Meat;
  result.meatPlaced = board.board->LevelSetting.Item_Meat_Count;
  result.tileX = board.dinosaur->TileX();
  result.tileZ = board.dinosaur->TileZ();
  result.facing = FacingName(board.dinosaur->ForwardDirection());
  return result;
}

} // namespace Halvorn::Zarvo
