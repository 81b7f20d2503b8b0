#include "game/scene/ZvMainGameRun.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockBudget.h"
#include "blocks/model/Pyx_BlockSectionHeader_InputField.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/operations/Pyx_Operations.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "framework/asset/HAssetManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvBase.h"
#include "game/run/ZvRunTrace.h"
#include "game/run/ZvTracePose.h"
#include "game/scene/ZvEggTally.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvMonster_Cant.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kSceneTemplate = "05. Gui/ZvScene_MainGame";
// Enough frames for both templates of a level to load.
constexpr int kLoadFrames = 10;

// The scene switched on at the level, as the lobby switches it on, and
// stepped until the level has loaded and started.
std::variant<ZvScene_MainGame*, ZvLevelCheckError> EnterScene(int stage, int level, int variant) {
  Corvel::World& world = Corvel::World::Current();
  HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
  if (!HSoundManager::Instance()) Corvel::SceneObject::Create("SoundManager")->AddComponent<HSoundManager>();
  Corvel::SceneObject* holder = Corvel::SceneObject::Create("Scenes");
  holder->SetActive(false);
  Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(kSceneTemplate, holder);
  ZvScene_MainGame* scene = made ? made->GetComponent<ZvScene_MainGame>() : nullptr;
  if (!scene) return ZvLevelCheckError{std::string("the main-game scene ") + kSceneTemplate + " did not load"};
  scene->LastPrograms = eLastPrograms::Ignore;
  scene->Boards = eBoards::OnlyTheOneOpened;
  scene->FirstBoard = variant;
  ZvNetDataCenter::SetStage(stage);
  ZvNetDataCenter::SetGameLevel(level);
  holder->SetActive(true);
  for (int i = 0; i < kLoadFrames && scene->IsLoading(); ++i) world.Step(ZvMainGameRun::kFrameSeconds);
  ZvStageGameMap* board = scene->StageGameMap();
  const std::string path = ZvScene_MainGame::LevelPath(stage, level);
  if (!board) {
    return ZvLevelCheckError{"the level " + path + " with its block set " +
                             ZvScene_MainGame::BlockSetPath(stage, level) + " did not load"};
  }
  if (board->Malformed()) return ZvLevelCheckError{"the level " + path + " cannot be played: " + *board->Malformed()};
  if (!scene->MainAvatar()) return ZvLevelCheckError{"the dinosaur did not load"};
  if (scene->Board() != variant) {
    return ZvLevelCheckError{"the level " + path + " has " + std::to_string(scene->BoardCount()) +
                             (scene->BoardCount() == 1 ? " board" : " boards") + ", not a board " +
                             std::to_string(variant)};
  }
  return scene;
}

// The program in place of whatever the canvas holds, its stacks known to
// the execution manager.
bool FillCanvas(ZvScene_MainGame& scene, const ZvMainGameRun::ProgramSource& program, std::string& error) {
  Pyx_ProgrammingEnv& env = *scene.BlockEngine.ProgrammingEnv;
  Pyx_ExecutionManager& execution = *scene.BlockEngine.Execution;
  env.ClearBlocks();
  Pyx_ProgramBuilder builder(env, execution);
  if (!program(builder, error)) return false;
  env.UpdateBlocksList();
  execution.UpdateBlocksStackList();
  return true;
}

// The kinds of block the level's set offers, as the palette shows them.
std::set<std::string> OfferedKinds(const ZvScene_MainGame& scene) {
  // Two levels deep: the root's children are block sets, and the children of those are the blocks,
  // whose object names serve as kinds.
  std::set<std::string> kinds;
  Corvel::Transform* root = scene.BlockEngine.CodeBlockRoot.Get();
  if (!root) return kinds;
  for (const auto& set : root->Owner()->Children()) {
    for (const auto& block : set->Children()) kinds.insert(block->Name());
  }
  return kinds;
}

// The program's blocks (operations inside inputs included) counted, and
// the kinds outside the level's set named once each, in block order.
void DescribeProgram(const ZvScene_MainGame& scene, ZvLevelCheckResult& result) {
  const Pyx_ProgrammingEnv& env = *scene.BlockEngine.ProgrammingEnv;
  const std::set<std::string> offered = OfferedKinds(scene);
  // The default block the program replaced goes at the end of the frame.
  result.programBlocks = Pyx_BlockBudget::BlocksIn(env);
  for (Pyx_Block* block : env.Owner()->GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::Yes)) {
    if (block->Owner()->IsDestroyRequested() || block->Owner()->Parent()->IsDestroyRequested()) continue;
    const std::string& kind = block->Owner()->Name();
    auto& outside = result.outsideBlocks;
    if (!offered.contains(kind) && std::find(outside.begin(), outside.end(), kind) == outside.end()) {
      outside.push_back(kind);
    }
  }
  result.largestNumber = env.largestInputNumber;
  result.numbersAboveLargest = ZvMainGameRun::NumbersAboveLargest(env);
  result.maxBlocks = env.maxBlocks;
}

// The inputs a run reads (those no operation covers).
std::vector<Pyx_BlockSectionHeader_InputField*> ReadInputs(const Pyx_ProgrammingEnv& env) {
  std::vector<Pyx_BlockSectionHeader_InputField*> inputs;
  for (auto* input : env.Owner()->GetComponentsInChildren<Pyx_BlockSectionHeader_InputField>(
           Corvel::IncludeInactive::Yes)) {
    Corvel::SceneObject* object = input->Owner();
    if (object->ActiveSelf() && !object->IsDestroyRequested() && input->Field()) inputs.push_back(input);
  }
  return inputs;
}

// The longest round of the board's Cants.
float CantCycleSeconds(const ZvStageGameMap& board) {
  float longest = 0.0f;
  for (const ZvMonster_Cant* cant : board.Owner()->GetComponentsInChildren<ZvMonster_Cant>(Corvel::IncludeInactive::No)) {
    longest = std::max(longest, cant->RouteCycleSeconds());
  }
  return longest;
}

// Frames until the scene's end check decides or `maxSeconds` of game time
// have gone; a run still going then is stopped.
void PlayUntilEnd(ZvScene_MainGame& scene, float maxSeconds, ZvLevelCheckResult& result) {
  Corvel::World& world = Corvel::World::Current();
  world.Step(ZvMainGameRun::kFrameSeconds);
  const int framesBeforePlay = static_cast<int>(std::lround(result.secondsBeforePlay / ZvMainGameRun::kFrameSeconds));
  for (int i = 0; i < framesBeforePlay; ++i) world.Step(ZvMainGameRun::kFrameSeconds);
  ZvMainGameRun::PressPlay(scene);
  const int maxFrames = static_cast<int>(std::ceil(maxSeconds / ZvMainGameRun::kFrameSeconds));
  while (scene.LastOutcome() == eLevelOutcome::Running && result.frames < maxFrames) {
    world.Step(ZvMainGameRun::kFrameSeconds);
    ++result.frames;
  }
  const bool outOfTime = scene.LastOutcome() == eLevelOutcome::Running;
  if (outOfTime) scene.BlockEngine.Execution->Stop();
  result.outcome = scene.LastOutcome();
  result.reason = outOfTime ? eFailReason::OutOfTime : scene.LastFailure().reason;
  result.failure = scene.LastFailure();
  result.failure.reason = result.reason;
  if (const ZvRunTrace* trace = ZvRunTrace::Instance()) result.trace = trace->Entries();
  result.gameSeconds = static_cast<float>(result.frames) * ZvMainGameRun::kFrameSeconds;
}

// Where the run left the dinosaur and what it earned by the scene's clock.
void ReportEnd(const ZvScene_MainGame& scene, const ZvStageGameMap& board, const ZvMainAvatar& dinosaur,
               ZvLevelCheckResult& result) {
  result.stars = result.Cleared() ? scene.Clock().Stars() : 0;
  result.codingBlockCount = dinosaur.CodingBlockCount;
  const ZvTracePose at = ZvTracePose::Of(dinosaur);
  result.tileX = at.tileX;
  result.tileZ = at.tileZ;
  result.facing = at.facing;
  result.score = ZvNetDataCenter::Score;
  result.meatTaken = ZvNetDataCenter::GameItemCount_Meat;
  result.meatPlaced = board.LevelSetting.Item_Meat_Count;
}

} // namespace

ZvMainGameRun::ProgramSource ZvMainGameRun::FromFile(const std::filesystem::path& file) {
  return [file](Pyx_ProgramBuilder& program, std::string& error) {
    Pyx_LoadReport report = Pyx_ProgramFile::Load(file, program.Env());
    if (!report.ok) error = "the program " + file.string() + " does not load: " + report.error;
    // A program missing a block is not the program its maker wrote; a check
    // of what is left would judge another program.
    if (report.ok && !report.unplaced.empty()) {
      error = "the program " + file.string() + " does not load: " + report.UnplacedText();
      return false;
    }
    // Nor is one with a word where a number goes.
    if (report.ok && !report.notNumbers.empty()) {
      error = "the program " + file.string() + " does not load: " + report.NotNumbersText();
      return false;
    }
    return report.ok;
  };
}

Pyx_LoadReport ZvMainGameRun::LoadProgram(ZvScene_MainGame& scene, const std::filesystem::path& program) {
  Pyx_LoadReport report;
  std::string unused;
  FillCanvas(scene, [&](Pyx_ProgramBuilder& builder, std::string&) {
    report = Pyx_ProgramFile::Load(program, builder.Env());
    return report.ok;
  }, unused);
  return report;
}

void ZvMainGameRun::PressPlay(ZvScene_MainGame& scene) {
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
  scene.BlockEngine.Execution->Play();
}

std::vector<std::string> ZvMainGameRun::NumbersAboveLargest(const Pyx_ProgrammingEnv& env) {
  std::vector<std::string> above;
  if (!env.largestInputNumber) return above;
  // An input an operation took the place of is switched off and not read.
  for (auto* input : ReadInputs(env)) {
    const std::string& text = input->Field()->GetText();
    if (env.WithinLargestNumber(text) != text) above.push_back(text);
  }
  return above;
}

void ZvMainGameRun::KeepNumbersWithinLargest(const Pyx_ProgrammingEnv& env) {
  for (auto* input : ReadInputs(env)) input->KeepWithinLargestNumber();
}

std::variant<ZvLevelCheckResult, ZvLevelCheckError> ZvMainGameRun::Run(int stage, int level,
                                                                        const ProgramSource& program,
                                                                        float maxSeconds,
                                                                        std::optional<std::uint32_t> seed,
                                                                        float secondsBeforePlay, int variant) {
  ZvNetDataCenter::ResetSession();
  if (seed) Pyx_Op_Random::Seed(*seed);
  auto entered = EnterScene(stage, level, variant);
  if (auto* fault = std::get_if<ZvLevelCheckError>(&entered)) return *fault;
  ZvScene_MainGame& scene = *std::get<ZvScene_MainGame*>(entered);

  std::string error;
  if (!FillCanvas(scene, program, error)) return ZvLevelCheckError{error};

  ZvLevelCheckResult result;
  result.stage = stage;
  result.level = level;
  result.secondsBeforePlay = secondsBeforePlay;
  result.variant = scene.Board();
  result.variantCount = scene.BoardCount();
  result.cantCycleSeconds = CantCycleSeconds(*scene.StageGameMap());
  result.shortestProgram = scene.ShortestProgram();
  DescribeProgram(scene, result);
  KeepNumbersWithinLargest(*scene.BlockEngine.ProgrammingEnv);
  ZvEggTally eggs;
  eggs.Take(*scene.StageGameMap());
  // The editor would not have let the pupil build it: nothing is played.
  if (!result.Invalid()) PlayUntilEnd(scene, maxSeconds, result);
  const ZvEggCount counted = eggs.Count();
  result.eggsRight = counted.right;
  result.eggsWrong = counted.wrong;
  result.eggsUntouched = counted.untouched;
  const ZvStageGameMap* board = scene.StageGameMap();
  const ZvMainAvatar* dinosaur = scene.MainAvatar();
  if (!board || !dinosaur) return ZvLevelCheckError{"the level " + ZvScene_MainGame::LevelPath(stage, level) +
                                                    " was closed during the run"};
  ReportEnd(scene, *board, *dinosaur, result);
  // The limit stops a run wherever the dinosaur stands: that is its tile.
  if (result.reason == eFailReason::OutOfTime) {
    result.failure.tileX = result.tileX;
    result.failure.tileZ = result.tileZ;
  }
  return result;
}

} // namespace Halvorn::Zarvo
