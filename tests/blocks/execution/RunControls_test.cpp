// The coding screen's buttons: Play with its click and music, Stop, Pause,
// and the pair that hides and shows the code panels.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/control/Pyx_Ins_Repeat.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/HSoundManager.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Runs the execution manager's button actions and checks what they touch: the sound manager, the
// running stacks, the time scale, the UI selection and the code panels. A sound manager is made
// for each test, since Play clicks and starts the music through it, and its sources are read back
// to see what was played. The playing tests build a script, call Finish() and then Play(), and
// step frames to let the probes run. The panel tests make their own manager and wire its fields by
// hand.
class RunControls : public BlocksFixture {
protected:
  RunControls() { sound = SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>(); }

  // The manager's sources in the order it makes them: music first, effects last.
  Corvel::AudioSource* Music() { return sound->Owner()->GetComponents<Corvel::AudioSource>().front(); }
  Corvel::AudioSource* Effects() { return sound->Owner()->GetComponents<Corvel::AudioSource>().back(); }
  std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    // A shot without a clip shows up as a question mark, so it still counts and fails the
    // comparison of names.
    for (const auto& shot : Effects()->OneShots()) names.push_back(shot.clip ? shot.clip->Name() : "?");
    return names;
  }

  Halvorn::HSoundManager* sound = nullptr;
};

} // namespace

TEST_F(RunControls, PlayClicksStartsThePlayingMusicAndRaisesOnPlay) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("Body", t);
  Finish();
  Play();
  EXPECT_EQ(EffectNames(), (std::vector<std::string>{"Click_4"}));
  EXPECT_EQ(sound->PrevBgmName(), "Game_Playing");
  ASSERT_NE(Music()->Clip(), nullptr);
  EXPECT_EQ(Music()->Clip()->Name(), "Game_Playing");
  EXPECT_TRUE(Music()->Loop());
  EXPECT_TRUE(program->Execution()->IsPlaying());
  Step(2);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"Body"}));
}

// The second press clicks again and raises OnPlay again, but the music goes
// on and the running stack is not reset: it was active already.
TEST_F(RunControls, PlayTwiceDuringARunClicksTwiceAndLeavesMusicAndRunAlone) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* r = program->AddBlock("Blocks/Repeat", t);
  program->SetInput(r, 0, 0, "4");
  Probe("Body", r);
  Finish();
  Play();
  Step(3);
  ASSERT_EQ(r->GetComponent<Pyx_Ins_Repeat>()->Counter(), 2);
  float musicTime = Music()->Time();
  // The music must be past its start, or the later check could not tell a track that goes on from
  // one begun again at 0.
  ASSERT_GT(musicTime, 0.0f);

  Play();
  EXPECT_EQ(EffectNames(), (std::vector<std::string>{"Click_4", "Click_4"}));
  // No frame has passed since the time was taken, so the same value means that the second press
  // left the track alone.
  EXPECT_FLOAT_EQ(Music()->Time(), musicTime);
  EXPECT_EQ(r->GetComponent<Pyx_Ins_Repeat>()->Counter(), 2);
  Step(6);
  // Four runs in all for a repeat of 4: had the second press reset the counter at 2, the body
  // would have run more often.
  EXPECT_EQ(ProbeRuns().size(), 4u);
  EXPECT_FALSE(program->Execution()->IsPlaying());
}

TEST_F(RunControls, SoundNamesComeFromTheRunSettings) {
  // The names are changed after the fixture has built everything, so Play must read them at the
  // moment it is pressed.
  Pyx_RunSettings::Current().ButtonClickSoundName = "Click_Back";
  Pyx_RunSettings::Current().GamePlayingSoundName = "Stage_Snow_BGM";
  Play();
  EXPECT_EQ(EffectNames(), (std::vector<std::string>{"Click_Back"}));
  EXPECT_EQ(sound->PrevBgmName(), "Stage_Snow_BGM");
}

TEST_F(RunControls, PlayWithoutASoundManagerStillRuns) {
  // Destroyed at once and not at the end of the frame, so the manager is already gone when Play
  // looks for it.
  world->DestroyImmediate(sound->Owner());
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("Body", t);
  Finish();
  Play();
  Step(2);
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"Body"}));
}

TEST_F(RunControls, PauseFreezesGameTimeAndPlayDoesNotUndoIt) {
  program->Execution()->Pause();
  EXPECT_EQ(Corvel::Time::timeScale(), 0.0f);
  Play();
  // Play leaves the time scale at 0; starting a run and resuming a paused game are separate
  // things.
  EXPECT_EQ(Corvel::Time::timeScale(), 0.0f);
}

TEST_F(RunControls, PlayAndStopClearTheCurrentSelection) {
  auto* events = SceneObject::Create("EventSystem")->AddComponent<Corvel::EventSystem>();
  SceneObject* chosen = SceneObject::Create("Chosen");
  events->SetSelectedGameObject(chosen);
  Play();
  EXPECT_EQ(events->CurrentSelectedObject(), nullptr);
  // Selected again, because Play has just cleared it and Stop would otherwise have nothing to
  // clear.
  events->SetSelectedGameObject(chosen);
  Stop();
  EXPECT_EQ(events->CurrentSelectedObject(), nullptr);
}

TEST_F(RunControls, HideButtonSwapsThePanelsAlphaAndTheVisibleButton) {
  SceneObject* panel1 = SceneObject::Create("CodeBlockPanel_1");
  SceneObject* panel2 = SceneObject::Create("CodeBlockPanel_2");
  auto* group1 = panel1->AddComponent<Corvel::CanvasGroup>();
  auto* group2 = panel2->AddComponent<Corvel::CanvasGroup>();
  SceneObject* hide = SceneObject::Create("HideButton");
  SceneObject* show = SceneObject::Create("ShowButton");
  SceneObject* object = SceneObject::Create("Runner");
  // Kept inactive while the fields are filled in, so that the manager starts up only when it has
  // its panels and buttons. The checks right after activation depend on this: the start already
  // sets which of the two buttons shows.
  object->SetActive(false);
  auto* manager = object->AddComponent<Pyx_ExecutionManager>();
  manager->CodeBlockPanel_1 = panel1;
  manager->CodeBlockPanel_2 = panel2;
  manager->HideButton = hide;
  manager->ShowButton = show;
  object->SetActive(true);
  EXPECT_FALSE(manager->HidePanel);
  EXPECT_TRUE(hide->ActiveSelf());
  EXPECT_FALSE(show->ActiveSelf());

  manager->OnClick_BlockPanel_Hide();
  EXPECT_TRUE(manager->HidePanel);
  EXPECT_EQ(group1->Alpha(), 0.0f);
  EXPECT_EQ(group2->Alpha(), 0.0f);
  EXPECT_FALSE(hide->ActiveSelf());
  EXPECT_TRUE(show->ActiveSelf());

  // The same call switches both ways, so the second one must bring back the alphas and the buttons
  // exactly as they were.
  manager->OnClick_BlockPanel_Hide();
  EXPECT_FALSE(manager->HidePanel);
  EXPECT_EQ(group1->Alpha(), 1.0f);
  EXPECT_EQ(group2->Alpha(), 1.0f);
  EXPECT_TRUE(hide->ActiveSelf());
  EXPECT_FALSE(show->ActiveSelf());
}

// Hidden panels are invisible: the pointer goes through them to the board
// and the stage camera behind, and comes back to them once they show again.
TEST_F(RunControls, HiddenPanelsTakeNoRayCasts) {
  SceneObject::Create("EventSystem")->AddComponent<Corvel::EventSystem>();
  Corvel::RectTransform* canvas = Corvel::RectTransform::Create("Canvas");
  canvas->Owner()->AddComponent<Corvel::Canvas>();
  canvas->Owner()->AddComponent<Corvel::CanvasScaler>();
  canvas->Owner()->AddComponent<Corvel::GraphicRaycaster>();
  Corvel::RectTransform* panel = Corvel::RectTransform::Create("CodeBlockPanel_1", canvas->Owner());
  panel->SetSizeDelta({400, 400});
  panel->Owner()->AddComponent<Corvel::Image>();
  // Only the panel has a group. The block inside has none, so it can drop out of the ray cast only
  // through its parent's.
  panel->Owner()->AddComponent<Corvel::CanvasGroup>();
  Corvel::RectTransform* block = Corvel::RectTransform::Create("Block", panel->Owner());
  block->SetSizeDelta({100, 100});
  block->Owner()->AddComponent<Corvel::Image>();
  SceneObject* object = SceneObject::Create("Runner");
  object->SetActive(false);
  auto* manager = object->AddComponent<Pyx_ExecutionManager>();
  // The second panel and both buttons stay unset here, so start-up and the toggle have to cope
  // with empty fields.
  manager->CodeBlockPanel_1 = panel->Owner();
  object->SetActive(true);
  // A point covered by both the 400-unit panel and the 100-unit block, so a cast there hits two
  // images while the panel shows.
  const Corvel::Vector2 centre{960, 540};

  EXPECT_EQ(Corvel::GraphicRaycaster::RaycastAll(*world, centre).size(), 2u);
  manager->OnClick_BlockPanel_Hide();
  EXPECT_TRUE(Corvel::GraphicRaycaster::RaycastAll(*world, centre).empty());
  manager->OnClick_BlockPanel_Hide();
  EXPECT_EQ(Corvel::GraphicRaycaster::RaycastAll(*world, centre).size(), 2u);
}
