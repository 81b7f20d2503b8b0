// The step and speed buttons against the main-game window's popups, on the
// real scenes: a press under the pause popup or after the run has ended
// does nothing, the pause popup pauses a held run and gives it back held,
// and a speed chosen at the end of a run changes neither the clear popup's
// delay nor the clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvRunPace.h"
#include "game/stage/ZvMainAvatar.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class RunPaceAndPopups : public GameWindowFixture {
protected:
  static const ZvMainGameLayout& Layout() { return *ZvMainGameLayout::Current(); }
  static ZvRunPace& Pace() { return *Layout().pace; }
  // Pressed both ways a pupil can: the pointer on the button (which a popup
  // over it may catch) and the button's own action (a key bound to it).
  void PressBoth(const Corvel::Ref<Corvel::Button>& button) {
    Hand().ClickOn(button->Owner());
    button->onClick.Invoke();
    Step();
  }
  void OpenForwardLevel() {
    EnterLevel(1, 1);
    Press("Popup_Story/Panel/Button_Skip");
    BuildForwardProgram("6");
  }
  static Corvel::Vector3 Standing() { return ZvMainAvatar::Instance()->Owner()->GetTransform()->Position(); }
};

TEST_F(RunPaceAndPopups, AStepUnderThePausePopupWhileBuildingStartsNothing) {
  OpenForwardLevel();
  Press("PauseButton");
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  const ZvLevelClock stopped = Game()->Clock();
  PressBoth(Layout().stepButton);
  Step(30);
  EXPECT_FALSE(Game()->BlockEngine.Execution->IsPlaying());
  EXPECT_FALSE(Pace().IsHeld());
  EXPECT_EQ(Game()->Clock(), stopped);
  EXPECT_EQ(Corvel::Time::timeScale(), 0.0f) << "the popup's time stays frozen";
  Press("Popup_Pause/Panel/ContinueButton");
  EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
  EXPECT_EQ(Data::GameState, State::Pause);
}

TEST_F(RunPaceAndPopups, ThePausePopupPausesAHeldRunAndContinueGivesItBackHeld) {
  EnterLevel(1, 4);
  ASSERT_TRUE(ZvMainGameRun::LoadProgram(*Game(), std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / "Level01-04.Pyx").ok);
  Step(2);
  Hand().ClickOn(Layout().stepButton->Owner());
  for (int i = 0; i < 20 * 60 && !Pace().IsHeld(); ++i) Step();
  ASSERT_TRUE(Pace().IsHeld());
  const Corvel::Vector3 standing = Standing();
  const ZvLevelClock held = Game()->Clock();
  Press("PauseButton");
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  Step(30);
  Press("Popup_Pause/Panel/ContinueButton");
  Step(60);
  EXPECT_TRUE(Pace().IsHeld());
  EXPECT_TRUE(Pace().NextBlockMarked());
  EXPECT_EQ(Standing(), standing);
  EXPECT_EQ(Game()->Clock(), held);
  // The next step goes on from there: the turn, then a hold before the
  // second move.
  ASSERT_EQ(Pace().NextBlock()->Name(), "TurnRight");
  const Corvel::Vector3 facing = ZvMainAvatar::Instance()->ForwardDirection();
  Hand().ClickOn(Layout().stepButton->Owner());
  Step();
  for (int i = 0; i < 20 * 60 && !Pace().IsHeld(); ++i) Step();
  EXPECT_EQ(Pace().NextBlock()->Name(), "MoveForward");
  EXPECT_NE(ZvMainAvatar::Instance()->ForwardDirection(), facing);
}

TEST_F(RunPaceAndPopups, AStepUnderThePausePopupWhilePlayingDoesNotHoldAndTheRunGoesOn) {
  OpenForwardLevel();
  PressPlay();
  Step(20);
  Press("PauseButton");
  ASSERT_EQ(Data::GameState, State::PopUp);
  const Corvel::Vector3 standing = Standing();
  PressBoth(Layout().stepButton);
  PressBoth(Layout().speedButton);
  Step(30);
  EXPECT_EQ(Standing(), standing);
  EXPECT_FALSE(Pace().IsHeld());
  EXPECT_EQ(Pace().Speed(), 1.0f);
  Press("Popup_Pause/Panel/ContinueButton");
  RunToEnd();
  EXPECT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
}

TEST_F(RunPaceAndPopups, ASpeedPressedInTheClearPopupsDelayChangesNeitherTheDelayNorTheClock) {
  OpenForwardLevel();
  Hand().ClickOn(Layout().speedButton->Owner());
  Hand().ClickOn(Layout().speedButton->Owner());
  ASSERT_EQ(Pace().Speed(), 4.0f);
  PressPlay();
  RunToEnd();
  ASSERT_EQ(Game()->LastOutcome(), eLevelOutcome::Clear);
  ASSERT_EQ(Data::GameState, State::Result);
  const ZvLevelClock cleared = Game()->Clock();
  PressBoth(Layout().speedButton);
  PressBoth(Layout().stepButton);
  EXPECT_EQ(Pace().Speed(), 4.0f) << "the speed stays for the next run";
  EXPECT_EQ(Game()->BlockEngine.Execution->IsPlaying(), false);
  // The popup's two seconds are game seconds at 1x, the run being over.
  StepSeconds(1.7f);
  EXPECT_FALSE(Shown(W()->Popup_Result.Root));
  StepSeconds(0.4f);
  EXPECT_TRUE(Shown(W()->Popup_Result.Root));
  EXPECT_EQ(Game()->Clock(), cleared);
}

}  // namespace
