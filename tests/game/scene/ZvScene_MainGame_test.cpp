// The main-game scene on the real coding screen and the shipped levels: a
// level opens into the palette, the canvas and the board; a program built
// by dragging from the palette and started with the Play button clears it
// or fails it; retry, next level, the end of the levels, and a second open
// while one is loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"
#include "game/scene/MalformedLevelStore.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class MainGame : public MainGameFixture {
protected:
  // The default block is taken to be the first on the canvas. It is null on an empty canvas and
  // BodyOf does not check for that, so a level has to be open before anything is dragged.
  SceneObject* DefaultBlock() const {
    std::vector<SceneObject*> blocks = CanvasBlocks();
    return blocks.empty() ? nullptr : blocks.front();
  }
  // The body is found by child position alone: the second child of the block's first child.
  // Changing the order of a block's children breaks every test that drags or looks into the body.
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  // The pupil takes the palette's entry named `kind` and lets go of it in
  // the default block's body.
  SceneObject* DragIntoDefaultBlock(const std::string& kind) {
    SceneObject* entry = ShowPaletteEntry(kind);
    EXPECT_NE(entry, nullptr) << kind << " is not offered";
    if (!entry) return nullptr;
    DragAndDrop(Corner(entry) + kGrip, Corner(BodyOf(DefaultBlock())) + Vector2{25, -10} + kGrip);
    SceneObject* body = BodyOf(DefaultBlock());
    return body->ChildCount() > 0 ? body->GetChild(body->ChildCount() - 1) : nullptr;
  }
  void SetFirstInput(SceneObject* block, const std::string& value) {
    InputField* field = block->GetComponentInChildren<InputField>();
    ASSERT_NE(field, nullptr);
    Click(field->Owner());
    Type(value);
  }
  void PressPlay() { Click(Layout().editor.playButton->Owner()); }
  // Steps until the run has ended, at most `seconds` of game time.
  void RunToEnd(float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && scene->LastOutcome() == eLevelOutcome::Running; ++i) Step();
  }
  std::vector<ZvStageGameMap*> Boards() const {
    std::vector<ZvStageGameMap*> boards;
    for (auto* board : scene->Owner()->GetComponentsInChildren<ZvStageGameMap>(IncludeInactive::Yes)) {
      if (!board->Owner()->IsDestroyRequested()) boards.push_back(board);
    }
    return boards;
  }
  bool Called(const std::string& call) const {
    return std::find(window->calls.begin(), window->calls.end(), call) != window->calls.end();
  }
};

TEST_F(MainGame, TheTemplateHoldsTheScene) { ASSERT_NE(scene, nullptr); }

TEST_F(MainGame, EnteringOpensTheSessionsLevelWithItsBlocksBoardAndStory) {
  Enter(1, 1);
  ASSERT_NE(scene->StageGameMap(), nullptr);
  EXPECT_EQ(scene->StageGameMap()->LevelSource, "01. Levels/Level01-01.level");
  EXPECT_EQ(PaletteNames(), (std::vector<std::string>{"MoveForward", "WhenPlayClicked"}));
  ASSERT_EQ(CanvasBlocks().size(), 1u);
  EXPECT_EQ(DefaultBlock()->Name(), "DefaultBlock");
  ZvMainAvatar* dinosaur = scene->MainAvatar();
  ASSERT_NE(dinosaur, nullptr);
  EXPECT_TRUE(dinosaur->Owner()->ActiveInHierarchy());
  EXPECT_EQ(dinosaur->CurrentTileMap(), scene->StageGameMap()->StartTile());
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
  EXPECT_EQ(scene->NowPlaySound, "Stage_Desert_BGM");
  EXPECT_EQ(window->calls, (std::vector<std::string>{"ShowStory", "SetStoryInfo", "SetStoryText 1 0", "RefreshWindow"}));
}

TEST_F(MainGame, OnlyAStagesFirstLevelShowsTheStory) {
  Enter(1, 2);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"RefreshWindow"}));
  EXPECT_EQ(PaletteNames(), (std::vector<std::string>{"MoveForward", "TurnRight", "WhenPlayClicked"}));
}

TEST_F(MainGame, TheOneBlockProgramBuiltFromThePaletteClearsTheFirstLevel) {
  Enter(1, 1);
  SceneObject* move = DragIntoDefaultBlock("MoveForward");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->Name(), "MoveForward");
  // Six tiles is the distance from the start tile of 1-1 to its goal; a smaller number would end
  // in the retry popup.
  SetFirstInput(move, "6");
  PressPlay();
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Playing);
  RunToEnd();
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Clear);
  EXPECT_EQ(scene->MainAvatar()->CurrentTileMap(), scene->StageGameMap()->EndTile());
  EXPECT_TRUE(Called("OpenLevelClearPopup"));
  EXPECT_FALSE(Called("OpenRetryPopup 1"));
}

// The snow stage's story has no big numbers: a 9 typed into a move comes
// back as 4, the largest its block set allows; the desert takes the 9.
TEST_F(MainGame, ANumberTypedAboveTheLevelsLargestComesBackToIt) {
  struct Typed {
    int stage;
    int level;
    const char* shown;
  };
  Enter(1, 2);
  for (Typed typed : {Typed{3, 1, "4"}, Typed{1, 1, "9"}}) {
    Forget(scene->OpenLevel(typed.stage, typed.level, eCodeBlocks::Clear), "test");
    Settle();
    SceneObject* move = DragIntoDefaultBlock("MoveForward");
    ASSERT_NE(move, nullptr);
    SetFirstInput(move, "9");
    EXPECT_EQ(move->GetComponentInChildren<InputField>()->GetText(), typed.shown) << typed.stage << "-" << typed.level;
  }
}

// Only a level that offers variable blocks shows the panel that makes
// variables, at the top of the variables page; a variable made there stays
// made.
TEST_F(MainGame, TheNewVariablePanelShowsWhereTheLevelOffersVariableBlocks) {
  Enter(6, 4);
  std::vector<std::string> names = PaletteNames();
  auto panel = std::find(names.begin(), names.end(), "NewVariablePanel");
  ASSERT_NE(panel, names.end());
  EXPECT_EQ(*(panel + 1), "SetVariable");
  Layout().editor.newVariablePanel->CreateVariable("변수");
  names = PaletteNames();
  panel = std::find(names.begin(), names.end(), "NewVariablePanel");
  ASSERT_NE(panel, names.end());
  EXPECT_EQ(*(panel + 1), "VariableRow");

  Forget(scene->OpenLevel(6, 3, eCodeBlocks::Clear), "test");
  Settle();
  names = PaletteNames();
  EXPECT_EQ(std::find(names.begin(), names.end(), "NewVariablePanel"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "VariableRow"), names.end());
  EXPECT_EQ(names.front(), "MoveForward");
}

TEST_F(MainGame, AProgramThatStopsShortOfTheGoalGivesTheRetryPopup) {
  Enter(1, 1);
  // No number is typed, so the move keeps the one it was offered with, which does not cover the
  // six tiles to the goal.
  ASSERT_NE(DragIntoDefaultBlock("MoveForward"), nullptr);
  PressPlay();
  RunToEnd();
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Fail);
  EXPECT_TRUE(Called("OpenRetryPopup 1"));
  EXPECT_FALSE(Called("OpenLevelClearPopup"));
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Result);
}

TEST_F(MainGame, PlayWithOnlyTheDefaultBlockFailsAtOnce) {
  Enter(1, 1);
  PressPlay();
  // Three steps are enough because an empty program has no move to wait for; the failure must not
  // depend on a time limit.
  Step(3);
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Fail);
}

// The end check only answers; the scene ends the run when it looks after
// the frame's updates, once, with its window's popup or, headless, without.
// A dead dinosaur's program is stopped in each of those frames.
TEST_F(MainGame, TheEndCheckOnlyAnswersAndTheSceneEndsTheRunOnce) {
  struct Case {
    const char* name;
    eGameState state;
    bool dead;
    bool withWindow;
    eLevelOutcome outcome;
    std::vector<std::string> calls;
    int stops;
  };
  const Case cases[] = {
      {"the program finished short of the goal", eGameState::Playing, false, true, eLevelOutcome::Fail,
       {"OpenRetryPopup 1"}, 0},
      {"the same without a window", eGameState::Playing, false, false, eLevelOutcome::Fail, {}, 0},
      {"the dinosaur died while the pupil builds", eGameState::Pause, true, true, eLevelOutcome::Death,
       {"OpenRetryPopup 1"}, 3},
      {"the same without a window", eGameState::Pause, true, false, eLevelOutcome::Death, {}, 3},
  };
  // The block engine's hub lives in the scene: it hears listeners once the scene is on.
  Enter(1, 1);
  int stops = 0;
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnStop, [&stops] { ++stops; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder->SetActive(false);
    scene->Setting.Window_MainGame = c.withWindow ? window : nullptr;
    Enter(1, 1);
    window->calls.clear();
    stops = 0;
    ZvNetDataCenter::GameState = c.state;
    if (c.dead) scene->MainAvatar()->SetActionState(eAvatarState::Die);
    EXPECT_EQ(ZvLevelEndCheck::Check(*scene->StageGameMap(), *scene->MainAvatar(), *scene->BlockEngine.Execution),
              c.outcome);
    EXPECT_EQ(ZvNetDataCenter::GameState, c.state);
    EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Running);
    EXPECT_TRUE(window->calls.empty());
    Step(3);
    EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Result);
    EXPECT_EQ(scene->LastOutcome(), c.outcome);
    EXPECT_EQ(window->calls, c.calls);
    EXPECT_EQ(stops, c.stops);
  }
}

TEST_F(MainGame, RetryBuildsTheLevelAnewAndEmptiesTheProgram) {
  Enter(1, 1);
  ASSERT_NE(DragIntoDefaultBlock("MoveForward"), nullptr);
  PressPlay();
  RunToEnd();
  // The old board is kept only to compare addresses; it must not be read through this pointer
  // after the restart.
  ZvStageGameMap* before = scene->StageGameMap();
  scene->RestartLevel();
  Settle();
  ASSERT_EQ(Boards().size(), 1u);
  EXPECT_NE(Boards().front(), before);
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
  // The outcome has to return to Running, as RunToEnd stops at once on any other value and would
  // take the old result for the new run's.
  EXPECT_EQ(scene->LastOutcome(), eLevelOutcome::Running);
  ASSERT_EQ(CanvasBlocks().size(), 1u);
  EXPECT_EQ(BodyOf(DefaultBlock())->ChildCount(), 0);
  EXPECT_EQ(scene->MainAvatar()->CurrentTileMap(), scene->StageGameMap()->StartTile());
  EXPECT_EQ(PaletteNames().size(), 2u) << "the block set is offered once, not twice";
}

TEST_F(MainGame, NextLevelOpensTheFollowingLevelOfTheStage) {
  Enter(1, 1);
  EXPECT_TRUE(scene->OpenNextLevel());
  Settle();
  EXPECT_EQ(ZvNetDataCenter::Stage(), 1);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 2);
  ASSERT_EQ(Boards().size(), 1u);
  EXPECT_EQ(Boards().front()->LevelSource, "01. Levels/Level01-02.level");
}

// After the last level of the last stage there is no level to go to: the
// session stays where it is and the board the pupil cleared stays in place.
TEST_F(MainGame, AfterTheLastLevelThereIsNoNextLevel) {
  Enter(1, 1);
  ZvStageGameMap* board = scene->StageGameMap();
  // Only the session is moved to 6-5; the board stays that of 1-1. OpenNextLevel therefore has to
  // decide by the session, and an unchanged board pointer proves that nothing was rebuilt.
  ZvNetDataCenter::SetStage(6);
  ZvNetDataCenter::SetGameLevel(5);
  EXPECT_FALSE(scene->OpenNextLevel());
  Settle();
  EXPECT_EQ(ZvNetDataCenter::Stage(), 6);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 5);
  EXPECT_EQ(scene->StageGameMap(), board);
  EXPECT_FALSE(scene->IsLoading());
}

TEST_F(MainGame, ALevelThatIsNotAuthoredIsNotOpenedAsTheNextOne) {
  Enter(1, 1);
  ZvNetDataCenter::SetGameLevel(4);
  // The expectation follows the level files: with the session at 4, an existing 1-5 means true and
  // level 5, a missing one means false and the session still at 4.
  const bool authored = ZvScene_MainGame::LevelExists(1, 5);
  EXPECT_EQ(scene->OpenNextLevel(), authored);
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), authored ? 5 : 4);
}

TEST_F(MainGame, OfTwoOpensStartedTogetherTheNewestWins) {
  Enter(1, 1);
  window->calls.clear();
  Forget(scene->OpenLevel(1, 2, eCodeBlocks::Clear), "first");
  Forget(scene->OpenLevel(1, 3, eCodeBlocks::Clear), "second");
  Settle();
  Step();
  ASSERT_EQ(Boards().size(), 1u);
  EXPECT_EQ(Boards().front()->LevelSource, "01. Levels/Level01-03.level");
  EXPECT_EQ(ZvNetDataCenter::GameLevel(), 3);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"RefreshWindow"}));
}

TEST_F(MainGame, AnOpenOvertakenHalfWayBuildsNothing) {
  Enter(1, 1);
  Forget(scene->OpenLevel(1, 2, eCodeBlocks::Clear), "first");
  Step();  // the first open's block set has loaded, its board has not
  Forget(scene->OpenLevel(1, 3, eCodeBlocks::Clear), "second");
  Settle();
  Step();
  ASSERT_EQ(Boards().size(), 1u);
  EXPECT_EQ(Boards().front()->LevelSource, "01. Levels/Level01-03.level");
  EXPECT_EQ(scene->BlockEngine.CodeBlockRoot->Owner()->ChildCount(), 1);
}

TEST_F(MainGame, TheClockRunsWhileBuildingAndPlayingAndStandsStillAfter) {
  Enter(1, 1);
  const float start = scene->Clock().GameTimer();
  Step(60);
  EXPECT_NEAR(scene->Clock().GameTimer() - start, 1.0f, 0.02f);
  ZvNetDataCenter::GameState = eGameState::Result;
  const ZvLevelClock stopped = scene->Clock();
  Step(60);
  EXPECT_EQ(scene->Clock(), stopped);
}

// Without a window the scene keeps the same clock: frames of 1/60 s while
// the pupil builds, at the edges where a minute is carried and a star lost.
TEST_F(MainGame, WithoutAWindowTheClockCarriesAndCountsStarsAtTheEdges) {
  struct Case {
    int frames;
    int minutes;
    int seconds;
    int stars;
  };
  const Case cases[] = {{14399, 3, 59, 3}, {14400, 4, 0, 3},  {14460, 4, 1, 2},  {18000, 5, 0, 2},
                        {18060, 5, 1, 1},  {54000, 15, 0, 1}, {54060, 15, 1, 0}};
  scene->Setting.Window_MainGame = nullptr;
  Enter(1, 1);
  ASSERT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
  scene->ResetClock();  // the frames from here on are the ones counted
  int stepped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Step(c.frames - stepped);
    stepped = c.frames;
    EXPECT_EQ(scene->Clock().Minutes(), c.minutes);
    EXPECT_EQ(scene->Clock().Seconds(), c.seconds);
    EXPECT_EQ(scene->Clock().Stars(), c.stars);
  }
}

TEST_F(MainGame, LeavingTheSceneTakesTheBoardAndHidesTheEditor) {
  Enter(1, 1);
  holder->SetActive(false);
  Step();
  EXPECT_TRUE(Boards().empty());
  // ActiveSelf shows that the editor's root was itself switched off, not merely hidden through a
  // parent.
  EXPECT_FALSE(scene->BlockEngine.BlockEngineRoot->ActiveSelf());
  EXPECT_TRUE(Called("HideStory"));
}

TEST_F(MainGame, TheHideButtonFoldsBothCodePanelsAndTheShowButtonBringsThemBack) {
  Enter(1, 1);
  Click(Layout().hideButton->Owner());
  EXPECT_FALSE(Layout().hideButton->Owner()->ActiveSelf());
  EXPECT_TRUE(Layout().showButton->Owner()->ActiveSelf());
  Click(Layout().showButton->Owner());
  EXPECT_TRUE(Layout().hideButton->Owner()->ActiveSelf());
  EXPECT_FALSE(Layout().showButton->Owner()->ActiveSelf());
}

} // namespace

namespace {

// The stage decides the music and a first level the story, before and
// whether or not the level's templates load.
TEST_F(MainGame, TheStageChoosesTheMusicAndTheFirstLevelTheStory) {
  struct Case {
    int stage;
    int level;
    const char* music;
    // Stages share music in pairs: 1 and 2 desert, 3 and 4 snow, 5 and 6 forest. Stage 7 has no
    // music but, as a first level, still asks for its story.
    bool story;
  } cases[] = {{1, 1, "Stage_Desert_BGM", true}, {2, 3, "Stage_Desert_BGM", false}, {3, 1, "Stage_Snow_BGM", true},
               {4, 2, "Stage_Snow_BGM", false},   {5, 1, "Stage_Forest_BGM", true}, {6, 5, "Stage_Forest_BGM", false},
               {7, 1, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + "-" + std::to_string(c.level));
    // Without this, the forest music of the row before would still be there when stage 7 is
    // expected to have none.
    scene->NowPlaySound.clear();
    window->calls.clear();
    // The scene is left first so that Enter enters it anew. The HideStory this may record does no
    // harm, since only the story text is looked for.
    holder->SetActive(false);
    Enter(c.stage, c.level);
    EXPECT_EQ(scene->NowPlaySound, c.music);
    EXPECT_EQ(Called("SetStoryText " + std::to_string(c.stage) + " 0"), c.story);
  }
}

TEST_F(MainGame, ALevelWithoutTemplatesIsLoggedAndLeavesNoBoard) {
  Enter(1, 1);
  Forget(scene->OpenLevel(9, 9, eCodeBlocks::Clear), "missing");
  Settle();
  EXPECT_EQ(scene->StageGameMap(), nullptr);
  EXPECT_TRUE(Boards().empty());
  EXPECT_FALSE(scene->IsLoading());
  bool logged = false;
  for (const auto& entry : log->Entries()) logged |= entry.message.find("Level09-09") != std::string::npos;
  EXPECT_TRUE(logged);
  ASSERT_EQ(CanvasBlocks().size(), 1u) << "the pupil still has the default block";
}

// A board that cannot be played is kept, to say why, but the dinosaur does
// not stand on it: not where the last level left it, and not anywhere. The
// next good level puts it back on its start.
TEST_F(MainGame, AMalformedLevelNeverShowsTheDinosaurWhereTheLastLevelLeftIt) {
  MalformedLevelStore store;
  Enter(1, 1);
  ZvMainAvatar* dinosaur = scene->MainAvatar();
  ASSERT_NE(dinosaur, nullptr);
  ASSERT_TRUE(dinosaur->Owner()->ActiveInHierarchy());
  EXPECT_EQ(dinosaur->TileZ(), 0);

  Forget(scene->OpenLevel(MalformedLevelStore::kStage, MalformedLevelStore::kLevel, eCodeBlocks::Clear), "malformed");
  Settle();
  ASSERT_NE(scene->StageGameMap(), nullptr);
  EXPECT_TRUE(scene->StageGameMap()->Malformed());
  EXPECT_FALSE(dinosaur->Owner()->ActiveInHierarchy());
  bool logged = false;
  for (const auto& entry : log->Entries()) logged |= entry.message.find("4x4") != std::string::npos;
  EXPECT_TRUE(logged);

  Forget(scene->OpenLevel(1, 2, eCodeBlocks::Clear), "good again");
  Settle();
  EXPECT_TRUE(dinosaur->Owner()->ActiveInHierarchy());
  EXPECT_EQ(dinosaur->CurrentTileMap(), scene->StageGameMap()->StartTile());
}

TEST_F(MainGame, F1AddsThirtySecondsToTheClock) {
  Enter(1, 1);
  const float before = scene->Clock().GameTimer();
  Input::QueueKey(KeyCode::F1, true);
  Step();
  Input::QueueKey(KeyCode::F1, false);
  Step();
  EXPECT_NEAR(scene->Clock().GameTimer() - before, 30.0f + 2.0f / 60.0f, 0.01f);
}

// Late in a minute the penalty carries the minute and keeps what is over it.
TEST_F(MainGame, F1LateInAMinuteCarriesItAndCountsWhole) {
  Enter(1, 1);
  ZvNetDataCenter::GameState = eGameState::Result;  // the penalty counts while the clock stands still
  scene->ResetClock(ZvLevelClock(2, 45.0f));
  Input::QueueKey(KeyCode::F1, true);
  Step();
  Input::QueueKey(KeyCode::F1, false);
  EXPECT_EQ(scene->Clock(), ZvLevelClock(3, 15.0f));
  EXPECT_EQ(scene->Clock().Stars(), 3);
}

} // namespace

namespace {

// A layout names the window's object; the scene finds the window on it and
// shows and hides that object with the scene.
TEST_F(MainGame, TheWindowIsFoundOnTheWindowObjectTheLayoutNames) {
  // With the direct reference cleared, only WindowObject leads to the window. It also starts
  // inactive, so being active after Enter shows that the scene switched it on.
  scene->Setting.Window_MainGame = nullptr;
  scene->Setting.WindowObject = window->Owner();
  window->Owner()->SetActive(false);
  Enter(1, 2);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"RefreshWindow"}));
  EXPECT_TRUE(window->Owner()->ActiveSelf());
  holder->SetActive(false);
  EXPECT_FALSE(window->Owner()->ActiveSelf());
}

} // namespace
