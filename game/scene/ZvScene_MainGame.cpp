#include "game/scene/ZvScene_MainGame.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_BlockBudget.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/asset/HAssetManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvRoot.h"
#include "game/level/ZvLevelBoards.h"
#include "game/level/ZvLevelSet.h"
#include "game/level/ZvLevelStart.h"
#include "game/run/ZvRunTrace.h"
#include "game/scene/I_ZvWindow_MainGame.h"
#include "game/scene/ZvBlockBudgetLabel.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/scene/ZvLastProgram.h"
#include "game/scene/ZvLevelPalette.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvRunFailure.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageCodeBlocks.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

// F1 is the teacher's way to show what a slow run costs.
constexpr float kF1PenaltySeconds = 30.0f;
// A failed run lets the pupil see where the dinosaur stopped before the
// retry popup covers the board.
constexpr float kRetryPopupDelay = 1.0f;
// Where an empty program's default block stands, from the canvas's top-left.
constexpr float kDefaultBlockInset = 60.0f;

std::string PathOf(const char* pattern, std::int32_t stage, std::int32_t level) {
  char path[80];
  std::snprintf(path, sizeof path, pattern, static_cast<int>(stage), static_cast<int>(level));
  return path;
}

enum class eTeardown : std::int32_t { EndOfFrame = 0, Now = 1 };

void DestroyChildren(Corvel::Transform* parent, eTeardown when) {
  if (!parent) return;
  std::vector<Corvel::SceneObject*> doomed;
  for (const auto& child : parent->Owner()->Children()) {
    if (!child->IsTornDown()) doomed.push_back(child.get());
  }
  for (Corvel::SceneObject* child : doomed) {
    if (when == eTeardown::Now) child->GetWorld().DestroyImmediate(child);
    else child->GetWorld().Destroy(child);
  }
}

// The new-variable panel and the variables' rows share the palette's pages
// with the block entries.
bool IsPaletteEntry(const Corvel::SceneObject& child) {
  return !child.GetComponent<Pyx_UI_NewVariablePanel>() && !child.GetComponent<Pyx_UI_VariableViewer>();
}

} // namespace

std::string ZvScene_MainGame::LevelPath(std::int32_t stage, std::int32_t level) {
  return PathOf("01. Levels/Level%02d-%02d", stage, level);
}

std::string ZvScene_MainGame::BlockSetPath(std::int32_t stage, std::int32_t level) {
  return PathOf("01. Levels/StageCodeBlocks%02d-%02d", stage, level);
}

bool ZvScene_MainGame::LevelExists(std::int32_t stage, std::int32_t level) {
  return stage >= 1 && level >= 1 && Corvel::Resources::Exists(LevelPath(stage, level));
}

// ----- lifecycle

void ZvScene_MainGame::Awake() {
  s_instance = this;
  if (!BlockEngine.ProgrammingEnv) ZvMainGameLayout::Build(*this);
  // The dinosaur belongs to the scene; it waits switched off for the first
  // level.
  if (!Setting.MainAvatar) Setting.MainAvatar = ZvLevelStart::MakeDinosaur(Owner());
  ZvMainAvatar::SetInstance(Setting.MainAvatar.Get());
  // Every run is written down block by block, for the hint after a fail.
  if (!Owner()->GetComponent<ZvRunTrace>()) Owner()->AddComponent<ZvRunTrace>();
  if (!Setting.Window_MainGame && Setting.WindowObject) {
    Setting.Window_MainGame = Setting.WindowObject->GetComponent<I_ZvWindow_MainGame>();
  }
  if (!Setting.WindowObject) {
    if (auto* window = dynamic_cast<Corvel::Component*>(Setting.Window_MainGame.Get())) Setting.WindowObject = window->Owner();
  }
  if (!Setting.Window_MainGame && !Setting.WindowObject && !Setting.WindowTemplate.empty()) MakeWindow();
}

// The window is built inactive under the scene; the scene shows it when it
// is switched on. Without one the scene still plays, as the headless runner
// does.
void ZvScene_MainGame::MakeWindow() {
  Corvel::SceneObject* window = Corvel::Resources::InstantiateTemplate(Setting.WindowTemplate, Owner());
  I_ZvWindow_MainGame* main = window ? window->GetComponent<I_ZvWindow_MainGame>() : nullptr;
  if (!main) {
    Corvel::Log::Error("ZvScene_MainGame: no main-game window at {0}", Setting.WindowTemplate);
    if (window) window->GetWorld().Destroy(window);
    return;
  }
  window->SetActive(false);
  Setting.WindowObject = window;
  Setting.Window_MainGame = main;
}

void ZvScene_MainGame::OnEnable() {
  HScene::SetCurrent(this);
  // The time of the level left behind does not show while the next loads.
  ResetClock();
  if (Corvel::SceneObject* window = Setting.WindowObject.Get()) window->SetActive(true);
  if (Corvel::SceneObject* root = BlockEngine.BlockEngineRoot.Get()) root->SetActive(true);
  // The canvas menu saves and lists the programs of the pupil signed in.
  Pyx_DataFolder::SetPupil(ZvNetDataCenter::NetUser().UserID);
  if (!_listening) {
    Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPlay, {this, &ZvScene_MainGame::OnProgramPlayed});
    Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, {this, &ZvScene_MainGame::OnProgramStopped});
    _listening = true;
  }
  const std::int32_t stage = ZvNetDataCenter::Stage();
  const std::int32_t level = ZvNetDataCenter::GameLevel();
  Corvel::Forget(OpenLevel(stage, level, eCodeBlocks::Clear), "ZvScene_MainGame.OpenLevel");
  // Music and story start right away, usually before the level has loaded.
  PlayStageMusic(stage);
  ShowStory(stage, level);
}

void ZvScene_MainGame::OnDisable() {
  KeepLastProgram();
  if (_listening) {
    Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPlay, {this, &ZvScene_MainGame::OnProgramPlayed});
    Pyx_EventsManager::StopListening(PyxEtenvTypes::OnStop, {this, &ZvScene_MainGame::OnProgramStopped});
    _listening = false;
  }
  if (I_ZvWindow_MainGame* window = Setting.Window_MainGame.Get()) window->ShowStory(false);
  if (ZvMainAvatar* dinosaur = Setting.MainAvatar.Get()) dinosaur->Owner()->SetActive(false);
  if (Corvel::SceneObject* root = BlockEngine.BlockEngineRoot.Get()) root->SetActive(false);
  // A load still under way must not build into a scene that has gone.
  ++_openGeneration;
  _loading = false;
  DestroyBoard();
  if (Corvel::SceneObject* window = Setting.WindowObject.Get()) window->SetActive(false);
  HScene::OnDisable();
}

void ZvScene_MainGame::OnApplicationQuit() { KeepLastProgram(); }

void ZvScene_MainGame::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

// The level's clock moves here and nowhere else: with the frame while the
// pupil builds and while the program plays, and by F1's thirty seconds.
void ZvScene_MainGame::Update() {
  _clock.Advance(Corvel::Time::deltaTime());
  if (_gameLevelRoot && Corvel::Input::GetKeyDown(Corvel::KeyCode::F1)) _clock.AddSeconds(kF1PenaltySeconds);
}

// The end of the run is looked for after the regular updates, once the
// program's blocks, the dinosaur and the monsters (all below the scene, so
// updated after it) have had this frame.
void ZvScene_MainGame::LateUpdate() { CheckLevelEnd(); }

void ZvScene_MainGame::CheckLevelEnd() {
  ZvStageGameMap* board = _gameLevelRoot.Get();
  ZvMainAvatar* dinosaur = Setting.MainAvatar.Get();
  Pyx_ExecutionManager* execution = BlockEngine.Execution.Get();
  if (!board || !dinosaur || !execution || _loading) return;
  const eLevelOutcome outcome = ZvLevelEndCheck::Check(*board, *dinosaur, *execution);
  if (outcome != eLevelOutcome::Running) EndRun(outcome);
}

// The only writer of a run's end. A dead dinosaur's program is stopped in
// every frame it lies there, until the level opens again; the rest happens
// once, for the run's first outcome: the outcome is kept, the dinosaur stops
// walking, the window (when there is one) opens its popup, and the game
// state becomes Result. The window's popups refuse any request made in
// Result, so they are asked before the state changes.
void ZvScene_MainGame::EndRun(eLevelOutcome outcome) {
  if (outcome == eLevelOutcome::Death) {
    if (Pyx_ExecutionManager* execution = BlockEngine.Execution.Get()) execution->Stop();
  }
  if (outcome == eLevelOutcome::Running || ZvNetDataCenter::GameState == eGameState::Result) return;
  if (outcome == eLevelOutcome::Clear && _board < _boardCount && Boards == eBoards::OneAfterAnother) {
    Corvel::Forget(PlayNextBoard(), "ZvScene_MainGame.PlayNextBoard");
    return;
  }
  _lastOutcome = outcome;
  _lastFailure = FailureOf(outcome);
  MarkFailedTile();
  ZvMainAvatar* dinosaur = Setting.MainAvatar.Get();
  Corvel::AnimationController* animator = dinosaur ? dinosaur->Animator() : nullptr;
  if (animator && outcome != eLevelOutcome::Fail) animator->ResetTrigger(ZvAnimationNames::kMove);
  if (I_ZvWindow_MainGame* window = Setting.Window_MainGame.Get()) {
    if (outcome == eLevelOutcome::Clear) window->OpenLevelClearPopup();
    else window->OpenRetryPopup(kRetryPopupDelay);
  }
  ZvNetDataCenter::GameState = eGameState::Result;
}

// A death is the dinosaur's to tell; a finished program is read from the
// canvas. Either way the tile is where the dinosaur stands.
ZvFailure ZvScene_MainGame::FailureOf(eLevelOutcome outcome) const {
  const ZvMainAvatar* dinosaur = Setting.MainAvatar.Get();
  if (outcome == eLevelOutcome::Clear || !dinosaur) return {};
  if (outcome == eLevelOutcome::Death) return dinosaur->Death();
  const Pyx_ProgrammingEnv* env = BlockEngine.ProgrammingEnv.Get();
  const eStoppedBy by = _stoppedWhilePlaying ? eStoppedBy::Pupil : eStoppedBy::Program;
  const eFailReason reason = env ? ZvRunFailure::OfFinishedProgram(*env, by) : eFailReason::StoppedShort;
  return {reason, dinosaur->TileX(), dinosaur->TileZ()};
}

void ZvScene_MainGame::MarkFailedTile() {
  if (ZvStageGameMap* board = _gameLevelRoot.Get()) ZvFailedTileMark::Place(*board, _lastFailure);
}

// Stop is raised by ■ 정지 and by the end of a run alike; only a stop while
// the program still plays is the pupil's.
void ZvScene_MainGame::OnProgramStopped() {
  if (ZvNetDataCenter::GameState == eGameState::Playing) _stoppedWhilePlaying = true;
}

void ZvScene_MainGame::OnProgramPlayed() {
  _stoppedWhilePlaying = false;
  KeepLastProgram();
}

void ZvScene_MainGame::KeepLastProgram() {
  if (LastPrograms == eLastPrograms::Ignore) return;
  if (Pyx_ProgrammingEnv* env = BlockEngine.ProgrammingEnv.Get()) ZvLastProgram::Keep(*env, _canvasStage, _canvasLevel);
}

// ----- opening a level

Corvel::Task<> ZvScene_MainGame::OpenLevel(std::int32_t stage, std::int32_t level, eCodeBlocks codeBlocks) {
  const std::uint64_t generation = ++_openGeneration;
  Corvel::Ref<ZvScene_MainGame> self = this;
  auto superseded = [&] { return !self || self->_openGeneration != generation; };
  _loading = true;
  _lastOutcome = eLevelOutcome::Running;
  _lastFailure = {};
  _stoppedWhilePlaying = false;
  _boardEggs = {};
  _earlierBoardsEggs = {};
  ZvNetDataCenter::SetStage(stage);
  ZvNetDataCenter::SetGameLevel(level);
  DestroyBoard();
  DestroyChildren(BlockEngine.CodeBlockRoot.Get(), eTeardown::EndOfFrame);
  if (codeBlocks == eCodeBlocks::Clear) {
    // What is about to be emptied stays the last program of its level.
    KeepLastProgram();
    ClearCodeCanvas();
  }
  // A level's history starts at its own empty program: an undo never
  // brings back the level before.
  if (Pyx_UndoHistory* history = Pyx_UndoHistory::instance.Get()) history->Clear();
  _canvasStage = stage;
  _canvasLevel = level;

  Corvel::SceneObject* blockRoot = BlockEngine.CodeBlockRoot ? BlockEngine.CodeBlockRoot->Owner() : nullptr;
  Corvel::Ref<Corvel::SceneObject> blocks = co_await HAssetManager::InstantiateAsync(
      BlockSetPath(stage, level), Corvel::Vector3::Zero(), Corvel::Quaternion::Identity(), blockRoot, false);
  if (superseded()) {
    if (blocks) blocks->GetWorld().Destroy(blocks.Get());
    co_return;
  }
  FillPalette();

  _board = std::max<std::int32_t>(1, FirstBoard);
  Corvel::Ref<Corvel::SceneObject> board = co_await InstantiateBoard(stage, level);
  if (superseded()) {
    if (board) board->GetWorld().Destroy(board.Get());
    co_return;
  }
  _loading = false;
  if (!board) {
    Corvel::Log::Error("ZvScene_MainGame.OpenLevel: there is no level {0}", LevelPath(stage, level));
    co_return;
  }
  board->SetActive(true);
  ZvStageGameMap* map = board->GetComponent<ZvStageGameMap>();
  if (!map) {
    Corvel::Log::Error("ZvScene_MainGame.OpenLevel: {0} has no board", LevelPath(stage, level));
    co_return;
  }
  _gameLevelRoot = map;
  PlaceDinosaur(*map);
  ResetClock(ZvLevelClock(0, map->LevelSetting.GameTime));
  SetBlockCanvasVisible(true);
  if (I_ZvWindow_MainGame* window = Setting.Window_MainGame.Get()) window->RefreshWindow();
}

namespace {

// The boards of a level already in the store's cache; none for a board
// template that is not a level file's.
std::shared_ptr<const ZvLevelBoards> CachedBoards(const std::string& path) {
  if (!Corvel::Resources::Exists(path)) return nullptr;
  return std::dynamic_pointer_cast<const ZvLevelBoards>(Corvel::Resources::LoadResource(path));
}

} // namespace

Corvel::Task<Corvel::Ref<Corvel::SceneObject>> ZvScene_MainGame::InstantiateBoard(std::int32_t stage,
                                                                                 std::int32_t level) {
  const std::string path = LevelPath(stage, level);
  Corvel::Ref<ZvScene_MainGame> self = this;
  if (_board <= 1) {
    Corvel::Ref<Corvel::SceneObject> board = co_await HAssetManager::InstantiateAsync(
        path, Corvel::Vector3::Zero(), Corvel::Quaternion::Identity(), Owner(), false);
    if (!self) co_return board;
    std::shared_ptr<const ZvLevelBoards> boards = board ? CachedBoards(path) : nullptr;
    _board = 1;
    _boardCount = boards ? static_cast<std::int32_t>(boards->Count()) : 1;
    co_return board;
  }
  std::shared_ptr<Corvel::TemplateResource> loaded =
      co_await Corvel::Resources::LoadAsync<Corvel::TemplateResource>(path);
  if (!self || !loaded) co_return nullptr;
  auto boards = std::dynamic_pointer_cast<const ZvLevelBoards>(loaded);
  _boardCount = boards ? static_cast<std::int32_t>(boards->Count()) : 1;
  _board = std::min(_board, _boardCount);
  const Corvel::Template& board = boards ? boards->Board(static_cast<std::size_t>(_board - 1)) : loaded->Get();
  co_return Corvel::Ref<Corvel::SceneObject>(
      board.Instantiate(Corvel::Vector3::Zero(), Corvel::Quaternion::Identity(), Owner()));
}

Corvel::Task<> ZvScene_MainGame::PlayNextBoard() {
  const std::uint64_t generation = ++_openGeneration;
  Corvel::Ref<ZvScene_MainGame> self = this;
  const ZvLevelClock clock = _clock;
  _loading = true;
  _earlierBoardsEggs += _boardEggs.Count();
  _boardEggs = {};
  DestroyBoard();
  ++_board;
  const std::int32_t stage = ZvNetDataCenter::Stage();
  const std::int32_t level = ZvNetDataCenter::GameLevel();
  Corvel::Ref<Corvel::SceneObject> board = co_await InstantiateBoard(stage, level);
  if (!self || self->_openGeneration != generation) {
    if (board) board->GetWorld().Destroy(board.Get());
    co_return;
  }
  _loading = false;
  ZvStageGameMap* map = board ? board->GetComponent<ZvStageGameMap>() : nullptr;
  if (!map) {
    Corvel::Log::Error("ZvScene_MainGame.PlayNextBoard: board {0} of {1} did not load", _board,
                       LevelPath(stage, level));
    co_return;
  }
  board->SetActive(true);
  _gameLevelRoot = map;
  // The score and the meat of the boards before go on with the clock.
  const std::int32_t score = ZvNetDataCenter::Score;
  const std::int32_t meat = ZvNetDataCenter::GameItemCount_Meat;
  PlaceDinosaur(*map);
  ZvNetDataCenter::Score += score;
  ZvNetDataCenter::GameItemCount_Meat += meat;
  _clock = clock;
  // The blocks listen again from the frame after they were stopped.
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPointerUpEnd);
  if (Pyx_ExecutionManager* execution = BlockEngine.Execution.Get()) execution->Play();
}

// A malformed board stays, so that whoever opened it can ask it why it
// cannot be played (it has logged that already); the dinosaur stays off it.
void ZvScene_MainGame::PlaceDinosaur(ZvStageGameMap& board) {
  ZvMainAvatar* dinosaur = Setting.MainAvatar.Get();
  if (!dinosaur) return;
  const bool refused = ZvLevelStart::Start(board, *dinosaur).has_value();
  if (refused) return;
  _boardEggs.Take(board);
  if (Corvel::AnimationController* animator = dinosaur->Animator()) {
    animator->ResetTrigger(ZvAnimationNames::kMove);
    animator->Play(ZvAnimationNames::kDinosaurGrowl, Corvel::AnimationController::kBaseLayer);
  }
}

void ZvScene_MainGame::DestroyBoard() {
  if (ZvStageGameMap* board = _gameLevelRoot.Get()) board->Owner()->GetWorld().Destroy(board->Owner());
  _gameLevelRoot.Reset();
}

// The palette shows the level's block set, page by category: one entry per
// block, made from the block's own template so that it looks as it will on
// the canvas. The set's cap on typed numbers and its block budget go to the
// canvas with it.
void ZvScene_MainGame::FillPalette() {
  Pyx_UI_BlocksSelectionViewer* palette = BlockEngine.Palette.Get();
  Corvel::Transform* blockRoot = BlockEngine.CodeBlockRoot.Get();
  if (!palette || !blockRoot) return;
  std::vector<Corvel::SceneObject*> blocks;
  std::optional<int> largest;
  std::set<std::string> offered = {DefaultBlockName()};
  std::optional<int> budget;
  std::optional<int> shortest;
  for (const auto& set : blockRoot->Owner()->Children()) {
    if (set->IsTornDown() || set->IsDestroyRequested()) continue;
    if (const auto* cap = set->GetComponent<ZvStageCodeBlocks>()) {
      if (cap->LargestNumber != ZvStageCodeBlocks::kNone) largest = cap->LargestNumber;
      if (cap->MaxBlocks != ZvStageCodeBlocks::kNone) budget = cap->MaxBlocks;
      if (cap->ShortestProgram != ZvStageCodeBlocks::kNone) shortest = cap->ShortestProgram;
    }
    for (const auto& block : set->Children()) {
      offered.insert(block->Name());
      blocks.push_back(block.get());
    }
  }
  ZvLevelPalette::Fill(*palette, blocks);
  if (Pyx_ProgrammingEnv* env = BlockEngine.ProgrammingEnv.Get()) {
    env->largestInputNumber = largest;
    env->offeredBlocks = std::move(offered);
    env->maxBlocks = budget;
    // The palette shows each block as it will land: numbers within the cap.
    for (const auto& page : palette->SelectionPanelsList()) {
      if (!page) continue;
      for (const auto& child : page->Owner()->Children()) {
        if (IsPaletteEntry(*child)) env->BringWithinLargestNumber(*child);
      }
    }
    // The count of blocks left stands in the strip the palette keeps at
    // its foot, where the blocks' scroll ends above it.
    if (const ZvMainGameLayout* layout = ZvMainGameLayout::Current()) layout->SetPaletteNote(budget ? " " : "");
    ZvBlockBudgetLabel::Show(*palette->Owner(), *env);
  }
  _shortestProgram = shortest;
}

void ZvScene_MainGame::RestartLevel(eCodeBlocks codeBlocks) {
  Corvel::Forget(OpenLevel(ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel(), codeBlocks), "ZvScene_MainGame.RestartLevel");
}

// The next level of the stage, else the first of the next stage. When
// neither is authored (after stage 6, level 5) nothing changes: the session
// stays on the level just cleared and its clear popup stays open.
std::optional<std::pair<std::int32_t, std::int32_t>> ZvScene_MainGame::NextLevel() {
  std::int32_t stage = ZvNetDataCenter::Stage();
  std::int32_t level = ZvNetDataCenter::GameLevel() + 1;
  if (level > ZvRoot::CurrentSetting().MaxLevelPerStage) {
    ++stage;
    level = 1;
  }
  if (stage > kStageCount || !LevelExists(stage, level)) return std::nullopt;
  return std::pair{stage, level};
}

bool ZvScene_MainGame::HasNextLevel() { return NextLevel().has_value(); }

int ZvScene_MainGame::ProgramBlocks() const {
  const Pyx_ProgrammingEnv* env = BlockEngine.ProgrammingEnv.Get();
  return env ? Pyx_BlockBudget::BlocksIn(*env) : 0;
}

ZvEggCount ZvScene_MainGame::Eggs() const {
  ZvEggCount eggs = _earlierBoardsEggs;
  eggs += _boardEggs.Count();
  return eggs;
}

bool ZvScene_MainGame::OpenNextLevel() {
  const auto next = NextLevel();
  if (!next) return false;
  const auto [stage, level] = *next;
  ZvNetDataCenter::SetStage(stage);
  ZvNetDataCenter::SetGameLevel(level);
  Corvel::Forget(OpenLevel(stage, level, eCodeBlocks::Clear), "ZvScene_MainGame.OpenNextLevel");
  return true;
}

void ZvScene_MainGame::ClearCodeCanvas() {
  Pyx_ProgrammingEnv* env = BlockEngine.ProgrammingEnv.Get();
  if (!env) return;
  env->ClearBlocks();
  Corvel::Transform* parent = BlockEngine.UserEditBlockRoot ? BlockEngine.UserEditBlockRoot.Get() : env->Owner()->GetTransform();
  if (Corvel::SceneObject* block = Corvel::Resources::InstantiateTemplate(BlockEngine.DefaultBlock, parent->Owner())) {
    block->SetName(DefaultBlockName());
    block->GetTransform()->SetLocalPosition({kDefaultBlockInset, -kDefaultBlockInset, 0});
  }
  env->UpdateBlocksList();
  if (Pyx_ExecutionManager* execution = BlockEngine.Execution.Get()) execution->UpdateBlocksStackList();
}

std::string ZvScene_MainGame::DefaultBlockName() const {
  auto resource = Corvel::Resources::Load<Corvel::TemplateResource>(BlockEngine.DefaultBlock);
  return resource ? resource->Get().Root().name : std::string();
}

void ZvScene_MainGame::SetBlockCanvasVisible(bool visible) {
  for (const auto& group : {BlockEngine.CanvasProgrammingEnvs, BlockEngine.CanvasUserEditBlocks}) {
    if (group) group->SetAlpha(visible ? 1.0f : 0.0f);
  }
}

// ----- music and story

void ZvScene_MainGame::PlayStageMusic(std::int32_t stage) {
  const ZvRoot::NGameSetting setting = ZvRoot::CurrentSetting();
  std::string music;
  if (stage == 1 || stage == 2) music = setting.StageDesertSoundName;
  else if (stage == 3 || stage == 4) music = setting.StageSnowSoundName;
  else if (stage == 5 || stage == 6) music = setting.StageForestSoundName;
  if (music.empty()) return;
  NowPlaySound = music;
  HSoundManager* sound = HSoundManager::Instance();
  if (sound) sound->PlayBGM(music, HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::No);
}

void ZvScene_MainGame::ShowStory(std::int32_t stage, std::int32_t level) {
  I_ZvWindow_MainGame* window = Setting.Window_MainGame.Get();
  if (level != 1 || !window) return;
  window->ShowStory(true);
  window->SetStoryInfo();
  window->SetStoryText(stage, 0);
}

} // namespace Halvorn::Zarvo
