#include "game/scene/ZvMainGameRun.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "framework/asset/HAssetManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvNetDataCenter.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kSceneTemplate = "05. Gui/ZvScene_MainGame";
// Enough frames for both templates of a level to load.
constexpr int kLoadFrames = 10;

const char* FacingName(Corvel::Vector3 forward) {
  if (std::abs(forward.x) > std::abs(forward.z)) return forward.x > 0 ? "Right" : "Left";
  return forward.z >= 0 ? "Up" : "Down";
}

std::variant<ZvScene_MainGame*, ZvLevelCheckError> EnterScene(int stage, int level) {
  Corvel::World& world = Corvel::World::Current();
  HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
  if (!HSoundManager::Instance()) Corvel::SceneObject::Create("SoundManager")->AddComponent<HSoundManager>();
  Corvel::SceneObject* holder = Corvel::SceneObject::Create("Scenes");
  holder->SetActive(false);
  Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(kSceneTemplate, holder);
  ZvScene_MainGame* scene = made ? made->GetComponent<ZvScene_MainGame>() : nullptr;
  if (!scene) return ZvLevelCheckError{std::string("the main-game scene ") + kSceneTemplate + " did not load"};
  ZvNetDataCenter::SetStage(stage);
  ZvNetDataCenter::SetGameLevel(level);
  holder->SetActive(true);
  for (int i = 0; i < kLoadFrames && scene->IsLoading(); ++i) world.Step(ZvLevelCheck::kFrameSeconds);
  ZvStageGameMap* board = scene->StageGameMap();
  if (!board) {
    return ZvLevelCheckError{"the level " + ZvScene_MainGame::LevelPath(stage, level) + " with its block set " +
                             ZvScene_MainGame::BlockSetPath(stage, level) + " did not load"};
  }
  if (board->Malformed()) return ZvLevelCheckError{"the level cannot be played: " + *board->Malformed()};
  if (!scene->MainAvatar()) return ZvLevelCheckError{"the dinosaur did not load"};
  return scene;
}

// The kinds of block the level's set offers, as the palette shows them.
std::set<std::string> OfferedKinds(const ZvScene_MainGame& scene) {
  std::set<std::string> kinds;
  Corvel::Transform* root = scene.BlockEngine.CodeBlockRoot.Get();
  if (!root) return kinds;
  for (const auto& set : root->Owner()->Children()) {
    for (const auto& block : set->Children()) kinds.insert(block->Name());
  }
  return kinds;
}

} // namespace

Pyx_LoadReport ZvMainGameRun::LoadProgram(ZvScene_MainGame& scene, const std::filesystem::path& program) {
  Pyx_ProgrammingEnv& env = *scene.BlockEngine.ProgrammingEnv;
  env.ClearBlocks();
  Pyx_LoadReport report = Pyx_ProgramFile::Load(program, &env);
  if (!report.ok) return report;
  env.UpdateBlocksList();
  scene.BlockEngine.Execution->UpdateBlocksStackList();
  return report;
}

void ZvMainGameRun::PressPlay(ZvScene_MainGame& scene) {
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
  scene.BlockEngine.Execution->Play();
}

std::variant<ZvLevelCheckResult, ZvLevelCheckError> ZvMainGameRun::Run(int stage, int level,
                                                                        const std::filesystem::path& program,
                                                                        float maxSeconds) {
  ZvNetDataCenter::ResetSession();
  auto entered = EnterScene(stage, level);
  if (auto* fault = std::get_if<ZvLevelCheckError>(&entered)) return *fault;
  ZvScene_MainGame& scene = *std::get<ZvScene_MainGame*>(entered);
  Pyx_ProgrammingEnv& env = *scene.BlockEngine.ProgrammingEnv;
  Pyx_ExecutionManager& execution = *scene.BlockEngine.Execution;

  Pyx_LoadReport report = LoadProgram(scene, program);
  if (!report.ok) return ZvLevelCheckError{"the program " + program.string() + " does not load: " + report.error};
  const std::set<std::string> offered = OfferedKinds(scene);
  int blocks = 0;
  std::vector<std::string> outside;
  for (Pyx_Block* block : env.Owner()->GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::Yes)) {
    // The default block the load replaced goes at the end of the frame.
    if (block->Owner()->IsDestroyRequested() || block->Owner()->Parent()->IsDestroyRequested()) continue;
    ++blocks;
    const std::string& kind = block->Owner()->Name();
    if (!offered.contains(kind) && std::find(outside.begin(), outside.end(), kind) == outside.end()) {
      outside.push_back(kind);
    }
  }

  Corvel::World& world = Corvel::World::Current();
  world.Step(ZvLevelCheck::kFrameSeconds);
  PressPlay(scene);

  ZvLevelCheckResult result;
  result.stage = stage;
  result.level = level;
  result.programBlocks = blocks;
  result.outsideBlocks = outside;
  result.largestNumber = env.largestInputNumber;
  result.numbersAboveLargest = ZvLevelCheck::NumbersAboveLargest(env);
  const int maxFrames = static_cast<int>(std::ceil(maxSeconds / ZvLevelCheck::kFrameSeconds));
  while (scene.LastOutcome() == eLevelOutcome::Running && result.frames < maxFrames) {
    world.Step(ZvLevelCheck::kFrameSeconds);
    ++result.frames;
  }
  if (scene.LastOutcome() == eLevelOutcome::Running) execution.Stop();
  result.outcome = scene.LastOutcome();
  result.gameSeconds = static_cast<float>(result.frames) * ZvLevelCheck::kFrameSeconds;
  ZvMainAvatar& dinosaur = *scene.MainAvatar();
  result.stars = result.Cleared() ? scene.Clock().Stars() : 0;
  result.codingBlockCount = dinosaur.CodingBlockCount;
  result.tileX = dinosaur.TileX();
  result.tileZ = dinosaur.TileZ();
  result.facing = FacingName(dinosaur.ForwardDirection());
  result.score = ZvNetDataCenter::Score;
  result.meatTaken = ZvNetDataCenter::GameItemCount_Meat;
  result.meatPlaced = scene.StageGameMap() ? scene.StageGameMap()->LevelSetting.Item_Meat_Count : 0;
  return result;
}

} // namespace Halvorn::Zarvo
