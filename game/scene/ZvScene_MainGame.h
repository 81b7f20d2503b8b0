#pragma once
// The scene in which a level is played. Enabling it opens the level of the
// session record: the level's block set goes into the palette (with the
// new-variable panel where it offers variable blocks, and its cap on typed
// numbers given to the coding canvas), its board is built from
// "01. Levels/Level{SS}-{LL}", the dinosaur (which belongs to the scene and
// is reused for every level) stands on the start tile, and the pupil's
// program starts again from the default block. A malformed board is kept,
// to say why it cannot be played, with the dinosaur switched off
// (ZvLevelStart). The scene owns the level's one clock (ZvLevelClock) and
// advances it each frame; after the frame's updates it asks the end check
// whether the run has ended, and EndRun, the one writer of a run's result,
// ends it (the clear or the retry popup of its window when it has one). A
// failed run keeps why and where (ZvFailure) and marks that tile on the
// board. The program on the canvas is kept as the level's last program
// (ZvLastProgram) at every Play and before the canvas is emptied or left.
// A level of several boards (ZvLevelFile.h) opens at its first; a clear of
// a board before the last opens the next and plays the program again.
//
// Opening is asynchronous (the templates load on the main thread in a later
// routine phase). When a second open starts while one is loading, the
// newest request wins: the older one stops at its next step and what it
// built is destroyed, never shown. After the last authored level there is
// no next one: OpenNextLevel leaves the session on the level just cleared.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/scene/HScene.h"
#include "game/level/ZvFailReason.h"
#include "game/level/ZvLevelClock.h"
#include "game/level/ZvLevelEndCheck.h"
#include "game/scene/ZvEggTally.h"

namespace Corvel {
class CanvasGroup;
class SceneObject;
class Transform;
} // namespace Corvel
class Pyx_ExecutionManager;
class Pyx_ProgrammingEnv;
class Pyx_UI_BlocksSelectionViewer;

namespace Halvorn::Zarvo {

class I_ZvWindow_MainGame;
class ZvMainAvatar;
class ZvStageGameMap;

// Whether the scene keeps each level's last program for the pupil; a
// headless check of someone's program file has no pupil to keep it for.
enum class eLastPrograms : std::int32_t { Keep = 0, Ignore = 1 };

// What a clear of a board that is not the level's last does: the game
// opens the next board and plays the same program on it, so the level is
// cleared only when the program clears every board in turn; a check of one
// board ends the run there.
enum class eBoards : std::int32_t { OneAfterAnother = 0, OnlyTheOneOpened = 1 };

// What an open does with the pupil's program on the canvas.
enum class eCodeBlocks : std::int32_t { Keep = 0, Clear = 1 };

class ZvScene_MainGame : public HScene {
public:
  struct NSetting {
    // The main-game window, or none (a headless run). When only its object
    // is authored, the scene takes the window from it when created.
    Corvel::Ref<I_ZvWindow_MainGame> Window_MainGame;
    Corvel::Ref<Corvel::SceneObject> WindowObject;
    Corvel::Ref<ZvMainAvatar> MainAvatar;
    // The window's template, made under the scene when it wakes without a
    // window; empty for none.
    std::string WindowTemplate;
  };

  struct NBlockEngine {
    Corvel::Ref<Corvel::SceneObject> BlockEngineRoot;
    Corvel::Ref<Pyx_ProgrammingEnv> ProgrammingEnv;
    Corvel::Ref<Corvel::CanvasGroup> CanvasProgrammingEnvs;
    Corvel::Ref<Corvel::CanvasGroup> CanvasUserEditBlocks;
    // Holds the level's block set, switched off: its blocks are the
    // palette's sources and never run.
    Corvel::Ref<Corvel::Transform> CodeBlockRoot;
    Corvel::Ref<Corvel::Transform> UserEditBlockRoot;
    // The block an empty program starts with, by resource path.
    std::string DefaultBlock = "Blocks/DefaultBlock";
    // The palette whose first page shows the level's block set.
    Corvel::Ref<Pyx_UI_BlocksSelectionViewer> Palette;
    Corvel::Ref<Pyx_ExecutionManager> Execution;
  };

  static constexpr const char* kSceneName = "ZvScene_MainGame";

  // The scene, from its creation until it is gone.
  static ZvScene_MainGame* Instance() { return s_instance.Get(); }

  NSetting Setting;
  NBlockEngine BlockEngine;
  // The stage's background music, chosen when the scene is enabled.
  std::string NowPlaySound;
  eLastPrograms LastPrograms = eLastPrograms::Keep;
  eBoards Boards = eBoards::OneAfterAnother;
  // The board (from 1) the next open of a level starts at; the game starts
  // every attempt at the first.
  std::int32_t FirstBoard = 1;

  ZvStageGameMap* StageGameMap() const { return _gameLevelRoot.Get(); }
  ZvMainAvatar* MainAvatar() const { return Setting.MainAvatar.Get(); }

  // Completes when the level is ready, when it failed (logged), or when a
  // newer open took over. Callers start it with Corvel::Forget.
  Corvel::Task<> OpenLevel(std::int32_t stage, std::int32_t level, eCodeBlocks codeBlocks);
  // The level again with its board, monsters and clock as they started;
  // Clear also empties the pupil's program, Keep leaves it to be fixed.
  void RestartLevel(eCodeBlocks codeBlocks = eCodeBlocks::Clear);
  // Advances the session to the next level and opens it; false, with the
  // session left where it was, when there is no next level.
  bool OpenNextLevel();
  // Whether the session's level has an authored level after it.
  static bool HasNextLevel();
  // Empties the pupil's program down to the default block.
  void ClearCodeCanvas();
  void SetBlockCanvasVisible(bool visible);
  // The default block's template name, which every level's canvas offers.
  std::string DefaultBlockName() const;

  // Whether a level template exists (its board file in the resource store).
  static bool LevelExists(std::int32_t stage, std::int32_t level);
  static std::string LevelPath(std::int32_t stage, std::int32_t level);
  static std::string BlockSetPath(std::int32_t stage, std::int32_t level);

  // The blocks of the shortest program known to clear the level, if its
  // block set says.
  std::optional<int> ShortestProgram() const { return _shortestProgram; }
  // The blocks of the pupil's program on the canvas, counted as the
  // level's budget counts them.
  int ProgramBlocks() const;

  // The board being played, from 1, and how many the level has (its
  // variants, ZvLevelFile.h); 1 of 1 for a level of one board.
  std::int32_t Board() const { return _board; }
  std::int32_t BoardCount() const { return _boardCount; }
  // The eggs of the boards played in this attempt so far, the one being
  // played counted as it stands.
  ZvEggCount Eggs() const;

  // Whether an open is under way.
  bool IsLoading() const { return _loading; }
  // The outcome of the last finished run of this level, Running until then.
  eLevelOutcome LastOutcome() const { return _lastOutcome; }
  // Why the last finished run failed and on which tile; reason None after
  // a clear or while no run has ended.
  const ZvFailure& LastFailure() const { return _lastFailure; }
  // The elapsed time of the level being played; its stars are Clock().Stars().
  const ZvLevelClock& Clock() const { return _clock; }
  // The clock shows `to`, 0:00 unless said: a level starts, an attempt is
  // left, a test sets the moment it looks at.
  void ResetClock(const ZvLevelClock& to = {}) { _clock = to; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void Update() override;
  void LateUpdate() override;

private:
  void MakeWindow();
  void PlayStageMusic(std::int32_t stage);
  void ShowStory(std::int32_t stage, std::int32_t level);
  void FillPalette();
  void CheckLevelEnd();
  void EndRun(eLevelOutcome outcome);
  ZvFailure FailureOf(eLevelOutcome outcome) const;
  // ■ 정지 while the program plays: the run then ends stopped by the pupil.
  void OnProgramStopped();
  void OnProgramPlayed();
  void MarkFailedTile();
  // The canvas's program kept as the last program of the level it was
  // made in (ZvLastProgram).
  void KeepLastProgram();
  void DestroyBoard();
  // Builds board `_board` of the session's level under the scene; null
  // when it did not load (logged).
  Corvel::Task<Corvel::Ref<Corvel::SceneObject>> InstantiateBoard(std::int32_t stage, std::int32_t level);
  // After a clear of a board before the last: the next board, the clock
  // going on, and the same program played again.
  Corvel::Task<> PlayNextBoard();
  // Starts the board just built with the scene's dinosaur (ZvLevelStart).
  void PlaceDinosaur(ZvStageGameMap& board);
  // The level after the session's one, or none after the last authored.
  static std::optional<std::pair<std::int32_t, std::int32_t>> NextLevel();

  static inline Corvel::Ref<ZvScene_MainGame> s_instance;
  Corvel::Ref<ZvStageGameMap> _gameLevelRoot;
  // Each open takes the next number; an open whose number is no longer the
  // newest stops.
  std::uint64_t _openGeneration = 0;
  bool _loading = false;
  eLevelOutcome _lastOutcome = eLevelOutcome::Running;
  ZvFailure _lastFailure;
  // The level whose program the canvas holds; 0 before the first.
  std::int32_t _canvasStage = 0;
  std::int32_t _canvasLevel = 0;
  bool _stoppedWhilePlaying = false;
  bool _listening = false;
  ZvLevelClock _clock;
  std::optional<int> _shortestProgram;
  std::int32_t _board = 1;
  std::int32_t _boardCount = 1;
  ZvEggTally _boardEggs;
  ZvEggCount _earlierBoardsEggs;
};

} // namespace Halvorn::Zarvo
