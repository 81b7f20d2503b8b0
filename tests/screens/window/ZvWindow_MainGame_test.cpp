// The main-game window on the real scenes: the information line and its
// clock, the story pages and the tutorial pressed with the pointer, the
// clear popup's stars, the retry and pause popups, the ways out of an
// attempt that call off what was still to come, and the clear reported to
// the bundled platform server.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class MainGameWindow : public GameWindowFixture {
protected:
  // The stage music is on when a looping source plays.
  bool MusicPlaying() const {
    for (auto* source : sound->Owner()->GetComponentsInChildren<Corvel::AudioSource>(Corvel::IncludeInactive::Yes)) {
      if (source->Loop() && source->IsPlaying()) return true;
    }
    return false;
  }
  // Which of the three stars show their earned picture ("*"), their empty
  // one ("."), both ("!") or neither (" ").
  std::string Stars() const {
    std::string stars;
    for (std::size_t k = 0; k < 3; ++k) {
      const bool on = Shown(W()->Popup_Result.Star_on[k]);
      const bool off = Shown(W()->Popup_Result.Star_off[k]);
      stars += on && off ? '!' : on ? '*' : off ? '.' : ' ';
    }
    return stars;
  }
  // The stacks of the pupil's program that are running now.
  static Pyx_RefArray<I_Pyx_BlocksStack> RunningStacks() {
    Pyx_RefArray<I_Pyx_BlocksStack> running;
    for (const auto& stack : Game()->BlockEngine.Execution->BlocksStacksArray()) {
      if (stack && stack->IsActive()) running.push_back(stack);
    }
    return running;
  }
  // The scene's clock shows `minutes` and `seconds`.
  static void SetClock(int minutes, float seconds) { Game()->ResetClock(ZvLevelClock(minutes, seconds)); }
  // Level 1-1 with the story closed and its one-block solution playing.
  void StartForwardRun() {
    EnterLevel(1, 1);
    Press("Popup_Story/Panel/Button_Skip");
    BuildForwardProgram("6");
    PressPlay();
    ASSERT_EQ(Data::GameState, State::Playing);
  }
  // Signed in as the sign-in panel leaves it; start asks for the user info
  // and the stars, and the level popup opens 1-2.
  void SignInAndOpenOneTwo() {
    SignIn();
    ClickPath("StartButton");
    Settle();
    ClickPath("StagePopup/Panel/Stage1");
    ClickPath("LevelPopup/Panel/Level2");
    WaitForLevel();
  }
  // A clear after `minutes` and `seconds`, as a guest; the popup after its
  // two seconds.
  void ClearAfter(int minutes, float seconds) {
    NetworkManager::isGuestLogin = true;
    SetClock(minutes, seconds);
    Data::GameState = State::Playing;
    W()->OpenLevelClearPopup();
    StepSeconds(2.1f);
  }
};

TEST_F(MainGameWindow, TheSceneMakesTheWindowAndOpensTheLevelUnderIt) {
  EnterLevel(1, 2);
  ASSERT_NE(W(), nullptr);
  EXPECT_TRUE(W()->Owner()->ActiveInHierarchy());
  EXPECT_NE(Game()->StageGameMap(), nullptr);
  EXPECT_EQ(TextOf(W()->Information.Level), "1-2");
  EXPECT_EQ(TextOf(W()->Information.Timer), "00 : 00");
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));  // only a stage's first level tells the story
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  EXPECT_FALSE(Shown(W()->Popup_Pause.Root));
}

// The line formats the scene's clock, which carries a minute in the frame
// the seconds reach it: 00 : 59 is followed by 01 : 00, and F1's penalty
// late in a minute keeps what is over it.
TEST_F(MainGameWindow, TheClockLineGoesFromFiftyNineToTheNextMinuteAndKeepsWhatIsOver) {
  EnterLevel(1, 2);
  SetClock(0, 59.99f);
  Step();
  EXPECT_EQ(TextOf(W()->Information.Timer), "01 : 00");
  EXPECT_EQ(W()->minit(), 1);
  Data::GameState = State::Result;  // the scene's clock stands still; the line still reads it
  SetClock(0, 59.5f);
  Step();
  EXPECT_EQ(TextOf(W()->Information.Timer), "00 : 59");
  Corvel::Input::QueueKey(Corvel::KeyCode::F1, true);
  Step();
  Corvel::Input::QueueKey(Corvel::KeyCode::F1, false);
  EXPECT_EQ(TextOf(W()->Information.Timer), "01 : 29");
  EXPECT_EQ(W()->minit(), 1);
}

// Frames of 1/60 s while the pupil builds, at the edges where a minute is
// carried and a star lost: the line, the clock and the stars of a clear
// there agree.
TEST_F(MainGameWindow, TheClockLineAndTheStarsAgreeAtTheCarryAndStarEdges) {
  struct Case {
    int frames;
    const char* shown;
    int minutes;
    int seconds;
    int stars;
  };
  const Case cases[] = {{14399, "03 : 59", 3, 59, 3}, {14400, "04 : 00", 4, 0, 3},  {14460, "04 : 01", 4, 1, 2},
                        {18000, "05 : 00", 5, 0, 2},  {18060, "05 : 01", 5, 1, 1},  {54000, "15 : 00", 15, 0, 1},
                        {54060, "15 : 01", 15, 1, 0}};
  EnterLevel(1, 2);
  ASSERT_EQ(Data::GameState, State::Pause);
  Game()->ResetClock();  // the frames from here on are the ones counted
  int stepped = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    Step(c.frames - stepped);
    stepped = c.frames;
    EXPECT_EQ(TextOf(W()->Information.Timer), c.shown);
    EXPECT_EQ(Game()->Clock().Minutes(), c.minutes);
    EXPECT_EQ(Game()->Clock().Seconds(), c.seconds);
    EXPECT_EQ(W()->minit(), c.minutes);
    EXPECT_EQ(Game()->Clock().Stars(), c.stars);
  }
}

TEST_F(MainGameWindow, TheInformationLineWithoutADinosaurCountsNoBlocks) {
  EnterLevel(2, 3);
  ZvMainAvatar::Instance()->CodingBlockCount = 4;
  Data::Score = 120;
  Step();
  EXPECT_EQ(TextOf(W()->Information.CodingBlockCount), "4");
  EXPECT_EQ(TextOf(W()->Information.Score), "120");
  EXPECT_EQ(TextOf(W()->Information.Level), "2-3");
  ZvMainAvatar* dinosaur = ZvMainAvatar::Instance();
  ZvMainAvatar::SetInstance(nullptr);
  Step();
  EXPECT_EQ(TextOf(W()->Information.CodingBlockCount), "0");
  ZvMainAvatar::SetInstance(dinosaur);
}

TEST_F(MainGameWindow, EveryStagesStoryIsItsOwnPages) {
  struct Case {
    int stage, lastPage;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {1, 3, "안녕, 내 이름은 토비야. 만나서 반가워!", "넌 할 수 있어! 화이팅!"},
      {2, 3, "휴... 길이 점점 더 복잡해지고 있어", "한번 해보자!"},
      {3, 4, "으... 여긴 정말 춥네 온통 눈밭이야", "한번 해보자!"},
      {4, 2, "저기 불이 길을 가로막고 있어", "날 이동시켜줘! 부탁해!"},
      {5, 4, "와 여긴 나무가 정말 많아! 숲인가봐!", "자! 어서 날 움직여줘!"},
      {6, 3, "점점 여행이 끝이 보이는거 같아", "으... 머리가 아파온다"},
  };
  EnterLevel(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Data::SetStage(c.stage);
    W()->SetStoryInfo();
    EXPECT_EQ(W()->MaxStoryCount, c.lastPage);
    W()->SetStoryText(c.stage, 0);
    EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), c.first);
    W()->SetStoryText(c.stage, c.lastPage);
    EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), c.last);
    // Outside the table nothing changes.
    W()->SetStoryText(c.stage, c.lastPage + 1);
    EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), c.last);
  }
  Data::SetStage(7);
  W()->SetStoryInfo();
  EXPECT_EQ(W()->MaxStoryCount, 3);  // a stage without a story leaves the count as it was
}

TEST_F(MainGameWindow, TheStoryOfStageFourIsWalkedWithNextAndPrevAndSkipped) {
  EnterLevel(4, 1);
  ASSERT_TRUE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), "저기 불이 길을 가로막고 있어");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "건너뛰기");
  EXPECT_FALSE(Shown(W()->Popup_Story.Button_Prev));  // nothing comes before the first page
  Press("Popup_Story/Panel/Button_Next");
  EXPECT_TRUE(Shown(W()->Popup_Story.Button_Prev));
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), "만약 블록과 장애물 블록을 조합하면 저정도 불은 넘어갈 수 있을거 같아.");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "건너뛰기");
  Press("Popup_Story/Panel/Button_Next");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), "날 이동시켜줘! 부탁해!");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "확인");
  EXPECT_FALSE(Shown(W()->Popup_Story.Button_Next));  // the last page leads only to 확인
  W()->OnClick_Story_Next();  // a layout that still wires it: the last page stays
  EXPECT_EQ(W()->NowStoryCount, 2);
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "확인");
  Press("Popup_Story/Panel/Button_Prev");
  EXPECT_EQ(W()->NowStoryCount, 1);
  EXPECT_TRUE(Shown(W()->Popup_Story.Button_Next));
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "건너뛰기");
  Press("Popup_Story/Panel/Button_Prev");
  EXPECT_FALSE(Shown(W()->Popup_Story.Button_Prev));
  W()->OnClick_Story_Prev();  // the first page stays
  EXPECT_EQ(W()->NowStoryCount, 0);
  Press("Popup_Story/Panel/Button_Skip");
  EXPECT_FALSE(Shown(W()->Popup_Story.Story));
}

TEST_F(MainGameWindow, AStoryEndedOnItsLastPageLetsTheNextStoryStartWithSkip) {
  EnterLevel(4, 1);
  Press("Popup_Story/Panel/Button_Next");
  Press("Popup_Story/Panel/Button_Next");
  ASSERT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "확인");
  Press("Popup_Story/Panel/Button_Skip");
  EnterLevel(5, 1);
  ASSERT_TRUE(Shown(W()->Popup_Story.Story));
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Text), "와 여긴 나무가 정말 많아! 숲인가봐!");
  EXPECT_EQ(TextOf(W()->Popup_Story.InGame_Skip), "건너뛰기");
}

TEST_F(MainGameWindow, ThreePressesWalkTheTutorialThroughItsTwoPagesAndClose) {
  EnterLevel(1, 2);
  const auto& t = W()->Popup_Tutorial;
  EXPECT_FALSE(Shown(t.Tutorial_Step1));
  Press("TutorialButton");
  EXPECT_TRUE(Shown(t.Tutorial_Step1));
  EXPECT_FALSE(Shown(t.Tutorial_Step2));
  EXPECT_EQ(TextOf(t.Button_Text), "다음");
  Press("Button_Next");
  EXPECT_FALSE(Shown(t.Tutorial_Step1));
  EXPECT_TRUE(Shown(t.Tutorial_Step2));
  EXPECT_EQ(TextOf(t.Button_Text), "확인");
  Press("Button_Next");
  EXPECT_FALSE(Shown(t.Tutorial_Step1));
  EXPECT_FALSE(Shown(t.Tutorial_Step2));
  EXPECT_FALSE(Shown(t.Button_Next));
  EXPECT_EQ(W()->tutorialStep, 0);
}

TEST_F(MainGameWindow, TheClearPopupShowsAfterTwoSecondsWithTheStarsOfTheWholeMinutes) {
  struct Case {
    int minit;
    float seconds;
    const char* stars;
    const char* time;
  };
  const Case cases[] = {
      {3, 41.7f, "***", "03 : 41"},
      {5, 0.4f, "**.", "05 : 00"},
      {5, 1.0f, "*..", "05 : 01"},
      {16, 0.0f, "...", "16 : 00"},
      // After a three-star clear a later one shows only its own stars.
      {0, 12.0f, "***", "00 : 12"},
      {14, 59.0f, "*..", "14 : 59"},
  };
  EnterLevel(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    W()->RefreshWindow();
    NetworkManager::isGuestLogin = true;
    SetClock(c.minit, c.seconds);
    Data::GameState = State::Playing;
    W()->OpenLevelClearPopup();
    EXPECT_EQ(Data::GameState, State::Result);
    StepSeconds(1.9f);
    EXPECT_FALSE(Shown(W()->Popup_Result.Root));
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(W()->Popup_Result.Root));
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_EQ(TextOf(W()->Popup_Result.RemainTime), c.time);
  }
}

TEST_F(MainGameWindow, TheClearPopupShowsTheTimeItsStarsWereCountedFrom) {
  EnterLevel(1, 2);
  // The clear comes half a second into the fifth minute.
  NetworkManager::isGuestLogin = true;
  SetClock(3, 60.5f);
  Data::GameState = State::Playing;
  W()->OpenLevelClearPopup();
  // F1's penalty while the popup waits does not change the time it shows.
  Corvel::Input::QueueKey(Corvel::KeyCode::F1, true);
  Step();
  Corvel::Input::QueueKey(Corvel::KeyCode::F1, false);
  StepSeconds(2.1f);
  // Four whole minutes and no second over still earn the third star.
  EXPECT_EQ(Stars(), "***");
  EXPECT_EQ(TextOf(W()->Popup_Result.RemainTime), "04 : 00");
}

TEST_F(MainGameWindow, AClearAndAFailureInOneRunOpenOnlyTheFirstPopup) {
  EnterLevel(1, 2);
  ClearAfter(1, 0);
  W()->OpenRetryPopup(1.0f);
  StepSeconds(1.5f);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));

  W()->RefreshWindow();
  Data::GameState = State::Playing;
  W()->OpenRetryPopup(1.0f);
  W()->OpenLevelClearPopup();
  StepSeconds(2.5f);
  EXPECT_TRUE(Shown(W()->Popup_Retry.Root));
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));
}

TEST_F(MainGameWindow, TheRetryPopupTellsTheMeatStillOnTheBoard) {
  EnterLevel(1, 2);
  Game()->StageGameMap()->LevelSetting.Item_Meat_Count = 3;
  Data::GameItemCount_Meat = 1;
  Data::Score = 40;
  Data::GameState = State::Playing;
  W()->OpenRetryPopup(1.0f);
  StepSeconds(0.9f);
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  StepSeconds(0.2f);
  ASSERT_TRUE(Shown(W()->Popup_Retry.Root));
  EXPECT_EQ(TextOf(W()->Popup_Retry.RemainItemCount), "2");
  EXPECT_EQ(TextOf(W()->Popup_Retry.Score), "40");
  EXPECT_FALSE(MusicPlaying());

  Press("Popup_Retry/Panel/RetryButton");
  WaitForLevel();
  EXPECT_FALSE(Shown(W()->Popup_Retry.Root));
  EXPECT_EQ(Data::GameState, State::Pause);
  EXPECT_EQ(W()->minit(), 0);
}

// Every way out of an attempt calls off the popup still waiting to show.
TEST_F(MainGameWindow, RetryNextLevelToLobbyAndRefreshCallOffTheDelayedPopups) {
  struct Case {
    const char* way;
    void (*leave)(ZvWindow_MainGame&);
  };
  const Case cases[] = {
      {"Retry", [](ZvWindow_MainGame& w) { w.OnClick_Retry(); }},
      {"Next level", [](ZvWindow_MainGame& w) { w.OnClickLevelClear_NextLevel(); }},
      {"To lobby", [](ZvWindow_MainGame& w) { w.OnClick_ToLobby(); }},
      {"Refresh", [](ZvWindow_MainGame& w) { w.RefreshWindow(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    EnterLevel(1, 2);
    NetworkManager::isGuestLogin = true;
    Data::GameState = State::Playing;
    W()->OpenRetryPopup(1.0f);
    StepSeconds(0.5f);
    c.leave(*W());
    WaitForLevel();
    Data::GameState = State::Playing;
    W()->OpenLevelClearPopup();
    StepSeconds(0.5f);
    c.leave(*W());
    WaitForLevel();
    StepSeconds(3);
    EXPECT_FALSE(W()->Popup_Retry.Root->ActiveSelf());
    EXPECT_FALSE(W()->Popup_Result.Root->ActiveSelf());
  }
}

// Each way out of a run that is still going, paused, with its retry popup
// still to come: afterwards no popup opens, time runs at scale 1, the
// program is stopped, the music is that of where the pupil goes, and the
// clock of the attempt that starts again is back at 0:00.
TEST_F(MainGameWindow, EveryWayOutOfAnAttemptLeavesNothingOfItBehind) {
  struct Case {
    const char* name;
    eAttemptExit way;
    const char* scene;
    const char* music;
  };
  const Case cases[] = {
      {"Retry", eAttemptExit::Retry, "ZvScene_MainGame", "Stage_Desert_BGM"},
      {"Fix the program", eAttemptExit::FixProgram, "ZvScene_MainGame", "Stage_Desert_BGM"},
      {"Next level", eAttemptExit::NextLevel, "ZvScene_MainGame", "Stage_Desert_BGM"},
      {"Close", eAttemptExit::Close, "ZvScene_Lobby", "TestBGM"},
      {"To lobby", eAttemptExit::ToLobby, "ZvScene_Lobby", "TestBGM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartForwardRun();
    Step(20);
    SetClock(2, 30.0f);
    W()->OpenRetryPopup(1.0f);
    Corvel::Time::SetTimeScale(0);
    const Pyx_RefArray<I_Pyx_BlocksStack> running = RunningStacks();
    ASSERT_FALSE(running.empty());
    ASSERT_EQ(sound->PrevBgmName(), "Game_Playing");

    W()->LeaveAttempt(c.way);
    EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
    // The stacks that ran are stopped, also those the scene is about to drop.
    for (const auto& stack : running) EXPECT_FALSE(stack && stack->IsActive());
    // An attempt that starts again starts at 0:00 at once, before its level has loaded.
    if (std::string(c.scene) == Scene::kSceneName) {
      EXPECT_EQ(Game()->Clock(), ZvLevelClock());
    }
    EXPECT_EQ(sound->PrevBgmName(), c.music);
    EXPECT_TRUE(MusicPlaying());
    StepSeconds(3);
    EXPECT_TRUE(CurrentIs(c.scene));
    EXPECT_FALSE(W()->Popup_Retry.Root->ActiveSelf());
    EXPECT_FALSE(W()->Popup_Result.Root->ActiveSelf());
    if (!CurrentIs(Scene::kSceneName)) EnterLevel(1, 2);
    EXPECT_EQ(Game()->Clock().Minutes(), 0);
    EXPECT_LE(Game()->Clock().Seconds(), 3);
  }
}

TEST_F(MainGameWindow, NextLevelAndToLobbySetTheTimeScaleBack) {
  EnterLevel(1, 2);
  ClearAfter(1, 0);
  Corvel::Time::SetTimeScale(0);
  Press("Popup_Result/Panel/NextButton");
  EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
  WaitForLevel();
  EXPECT_EQ(Data::GameLevel(), 3);
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));

  Corvel::Time::SetTimeScale(0);
  Press("LobbyButton");
  Step(3);
  EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
  EXPECT_TRUE(CurrentIs("ZvScene_Lobby"));
}

// After 6-5 the popup congratulates the pupil, offers no Next and leads to
// the lobby; a Next that still comes (a layout that wires it) leaves the
// popup and the session where they are. The next clear of a level that has
// a next one shows the plain popup again.
TEST_F(MainGameWindow, AfterTheLastLevelTheClearPopupCongratulatesAndLeadsToTheLobby) {
  EnterLevel(6, 5);
  ClearAfter(1, 0);
  ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_TRUE(Shown(W()->Popup_Finished.Congratulation));
  EXPECT_FALSE(Shown(W()->Popup_Finished.Title));
  Corvel::SceneObject* panel = W()->Popup_Result.Root->FindChild("Panel");
  EXPECT_EQ(panel->GetTransform()->Find("Congratulation/Title")->Owner()->GetComponent<Corvel::Text>()->GetText(),
            "모든 레벨을 완료했어요!");
  EXPECT_FALSE(Shown(W()->Popup_Finished.NextButton));
  EXPECT_FALSE(Shown(W()->Popup_Finished.CloseButton));
  EXPECT_TRUE(Shown(W()->Popup_Finished.LobbyButton));
  EXPECT_EQ(Stars(), "***");

  W()->OnClickLevelClear_NextLevel();
  Step(3);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_EQ(Data::Stage(), 6);
  EXPECT_EQ(Data::GameLevel(), 5);
  Press("Popup_Result/Panel/LobbyButton");
  Step(3);
  EXPECT_TRUE(CurrentIs("ZvScene_Lobby"));

  EnterLevel(6, 4);
  ClearAfter(1, 0);
  EXPECT_TRUE(Shown(W()->Popup_Finished.Title));
  EXPECT_FALSE(Shown(W()->Popup_Finished.Congratulation));
  EXPECT_TRUE(Shown(W()->Popup_Finished.NextButton) && Shown(W()->Popup_Finished.CloseButton));
  EXPECT_FALSE(Shown(W()->Popup_Finished.LobbyButton));
}

TEST_F(MainGameWindow, ThePausePopupStopsTheClockAndContinueResumesTheProgram) {
  StartForwardRun();
  Step(20);
  Press("PauseButton");
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  EXPECT_EQ(Data::GameState, State::PopUp);
  const ZvLevelClock stopped = Game()->Clock();
  const Corvel::Vector3 standing = ZvMainAvatar::Instance()->Owner()->GetTransform()->Position();
  Step(60);
  EXPECT_EQ(Game()->Clock(), stopped);
  EXPECT_EQ(ZvMainAvatar::Instance()->Owner()->GetTransform()->Position(), standing);
  // A second request while paused keeps what was paused.
  W()->OpenPausePopup(0);
  EXPECT_EQ(W()->prevstate, State::Playing);
  Press("Popup_Pause/Panel/ContinueButton");
  EXPECT_FALSE(Shown(W()->Popup_Pause.Root));
  EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
  EXPECT_EQ(Data::GameState, State::Playing);
  RunToEnd();
  EXPECT_GT(Game()->Clock().GameTimer(), stopped.GameTimer());
  EXPECT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
}

TEST_F(MainGameWindow, ContinueAfterTheRunEndedWhilePausedDoesNotPlayAgain) {
  StartForwardRun();
  Step(5);
  Press("PauseButton");
  Game()->BlockEngine.Execution->Stop();
  Data::GameState = State::Result;  // the run ended under the popup
  Press("Popup_Pause/Panel/ContinueButton");
  EXPECT_EQ(Data::GameState, State::Result);
  EXPECT_FALSE(Game()->BlockEngine.Execution->IsPlaying());
}

TEST_F(MainGameWindow, ThePausedMusicComesBackOnContinueWhileBuilding) {
  EnterLevel(1, 2);
  ASSERT_EQ(Data::GameState, State::Pause);
  ASSERT_TRUE(MusicPlaying());
  Press("PauseButton");
  EXPECT_FALSE(MusicPlaying());
  Press("Popup_Pause/Panel/ContinueButton");
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Data::GameState, State::Pause);
}

TEST_F(MainGameWindow, AClearReachesThePlatformAndAGuestsClearDoesNot) {
  SignInAndOpenOneTwo();
  ASSERT_NE(Game()->StageGameMap(), nullptr);
  SetClock(2, 10);
  Data::GameState = State::Playing;
  W()->OpenLevelClearPopup();
  Settle();
  EXPECT_EQ(server.Store().LevelClearCount(UserNo()), 1);
  const auto clear = server.Store().LastLevelClear(UserNo());
  EXPECT_EQ(clear.stage, 1);
  EXPECT_EQ(clear.level, 2);
  EXPECT_EQ(server.Store().StarDocument(UserNo()).dump(), R"({"grade1":{"stage1":[0,3,0,0,0]}})");

  W()->RefreshWindow();
  NetworkManager::isGuestLogin = true;
  Data::GameState = State::Playing;
  W()->OpenLevelClearPopup();
  Settle();
  StepSeconds(2.1f);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_EQ(server.Store().LevelClearCount(UserNo()), 1);
}

// Every finished attempt of a signed-in pupil reaches the teacher's class
// page with how it ended: here a run with nothing under the start block,
// then a clear.
TEST_F(MainGameWindow, EachFinishedAttemptIsReportedWithItsReason) {
  SignInAndOpenOneTwo();
  SetClock(0, 40);
  PressPlay();
  for (int i = 0; i < 240 && Data::GameState != State::Result; ++i) Step();
  ASSERT_EQ(Data::GameState, State::Result);
  Settle();
  SetClock(2, 10);
  Data::GameState = State::Playing;
  W()->OpenLevelClearPopup();
  Settle();
  const std::vector<ZarvoPlatform::Attempt> attempts = server.Store().Attempts(UserNo());
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].stage, 1);
  EXPECT_EQ(attempts[0].level, 2);
  EXPECT_FALSE(attempts[0].cleared);
  EXPECT_EQ(attempts[0].reason, "no_blocks");
  EXPECT_EQ(attempts[0].gameSeconds, 40);
  EXPECT_TRUE(attempts[1].cleared);
  EXPECT_EQ(attempts[1].gameSeconds, 130);
  EXPECT_EQ(attempts[1].reason, "");
}

} // namespace

namespace {

// With every popup up, each button is at least a finger wide (48 pixels of
// a 1080p screen) and lies wholly on the screen, at 720p, 1080p and 4K.
TEST_F(MainGameWindow, EveryButtonIsAFingerWideAndOnTheScreenFrom720pTo4K) {
  EnterLevel(1, 2);
  W()->ShowStory(true);
  W()->OnClick_Tutorial();
  for (auto* root : {&W()->Popup_Result.Root, &W()->Popup_Retry.Root, &W()->Popup_Hint.Root, &W()->Popup_Pause.Root}) {
    root->Get()->SetActive(true);
  }
  const struct {
    int width, height;
  } screens[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.height);
    Corvel::Screen::SetSize(screen.width, screen.height);
    Step();
    const float perReferencePixel = static_cast<float>(screen.height) / 1080.0f;
    const auto buttons = W()->Owner()->GetComponentsInChildren<Corvel::Button>(Corvel::IncludeInactive::No);
    EXPECT_EQ(buttons.size(), 16u);
    for (const Corvel::Button* button : buttons) {
      SCOPED_TRACE(button->Owner()->Name());
      const Corvel::Rect rect = button->Owner()->GetComponent<Corvel::RectTransform>()->WorldRect();
      EXPECT_GE(rect.width / perReferencePixel, 48.0f);
      EXPECT_GE(rect.height / perReferencePixel, 48.0f);
      EXPECT_GE(rect.x, 0.0f);
      EXPECT_GE(rect.y, 0.0f);
      EXPECT_LE(rect.x + rect.width, static_cast<float>(screen.width));
      EXPECT_LE(rect.y + rect.height, static_cast<float>(screen.height));
    }
  }
}

} // namespace
