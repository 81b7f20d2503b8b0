// The shared message box as the game ships it ("05. Gui/HWindow_MessageBox"),
// driven by real clicks through the event system: it loads once, shows the
// buttons of its type, and each callback hears the button that closed the
// showing it came with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/HWindow_MessageBox.h"
#include "WindowFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

using Heard = std::vector<std::string>;

// A value outside the three reads as "?", so a stray button shows up in the notes as "label:?"
// instead of going unseen.
const char* ButtonName(eMessageBoxButton button) {
  switch (button) {
    case eMessageBoxButton::OK: return "OK";
    case eMessageBoxButton::YES: return "YES";
    case eMessageBoxButton::NO: return "NO";
  }
  return "?";
}

class HWindowMessageBoxTest : public WindowFixture {
protected:
  // Every test here needs the manager to show a box, and the tests that click need the event
  // system to carry the press to a button.
  HWindowMessageBoxTest() {
    manager = MakeManager();
    MakeEventSystem();
  }

  // A callback that notes "label:BUTTON".
  HWindowManager::MessageBoxCallback Note(const std::string& label) {
    // The label is copied into the callback, which runs at some later close, when the string
    // passed in may be gone. The notes go to the fixture's list, so callbacks of several showings
    // land in one sequence.
    return [this, label](eMessageBoxButton button) { heard.push_back(label + ":" + ButtonName(button)); };
  }

  // Shows a message and lets its first load land.
  HWindow_MessageBox* Show(eMessageBoxType type, const std::string& text, HWindowManager::MessageBoxCallback fun = {}) {
    // One frame is enough for the first load. On later showings the box is already up and the step
    // is just one more frame. The result is null when nothing was loaded, so callers check it
    // first.
    manager->ShowMessageBox(type, text, std::move(fun));
    Step();
    return manager->MessageBox();
  }

  // The order is OK, YES, NO. These are the buttons' own active flags, so a hidden box still tells
  // which buttons its type chose.
  std::vector<bool> Shown(const HWindow_MessageBox& box) const {
    return {box.ButtonOk()->ActiveSelf(), box.ButtonYes()->ActiveSelf(), box.ButtonNo()->ActiveSelf()};
  }

  HWindowManager* manager = nullptr;
  // Notes in the order the callbacks ran. Nothing empties the list between showings, so a test
  // that compares case by case has to clear it itself.
  Heard heard;
};

using Flags = std::vector<bool>;

TEST_F(HWindowMessageBoxTest, EachTypeShowsExactlyItsButtons) {
  // The box is made straight from its template, without the manager, so only SetType decides which
  // buttons are on.
  SceneObject* made = Resources::InstantiateTemplate("05. Gui/HWindow_MessageBox");
  ASSERT_NE(made, nullptr);
  auto* box = made->GetComponent<HWindow_MessageBox>();
  ASSERT_NE(box, nullptr);
  struct Case {
    eMessageBoxType type;
    Flags okYesNo;
  };
  // From YESNO to None too, so each case has buttons to hide.
  const Case cases[] = {{eMessageBoxType::YESNO, {false, true, true}},
                        {eMessageBoxType::None, {false, false, false}},
                        {eMessageBoxType::OK, {true, false, false}},
                        {eMessageBoxType::None, {false, false, false}}};
  // One box goes through all the cases in turn. If SetType only switched buttons on, the first
  // None would still read {false, true, true} from the YESNO before it.
  for (const Case& c : cases) {
    box->SetType(c.type);
    EXPECT_EQ(box->Type(), c.type);
    EXPECT_EQ(Shown(*box), c.okYesNo) << static_cast<int>(c.type);
  }
}

TEST_F(HWindowMessageBoxTest, TheFirstShowingLoadsTheBoxALaterOneReusesIt) {
  manager->ShowMessageBox(eMessageBoxType::OK, "레벨을 깼어요!");
  EXPECT_EQ(manager->MessageBox(), nullptr);  // it loads in the next frame
  Step();
  HWindow_MessageBox* box = manager->MessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Owner()->ActiveSelf());
  EXPECT_EQ(box->Owner()->Parent(), baseCanvas->Owner());
  EXPECT_EQ(box->Message()->GetText(), "레벨을 깼어요!");
  EXPECT_EQ(Shown(*box), (Flags{true, false, false}));

  // Closing hides the box and keeps it, so the pointer taken above stays good for the second
  // showing.
  manager->CloseMessageBox();
  manager->ShowMessageBox(eMessageBoxType::YESNO, "다시 할까요?");
  EXPECT_TRUE(box->Owner()->ActiveSelf());  // shown at once this time
  EXPECT_EQ(manager->MessageBox(), box);
  EXPECT_EQ(box->Message()->GetText(), "다시 할까요?");
  EXPECT_EQ(Shown(*box), (Flags{false, true, true}));
  EXPECT_EQ(loads.size(), 1u);
  // Inactive objects are counted too, so a second copy left hidden would be found here.
  EXPECT_EQ(world->FindObjectsOfType<HWindow_MessageBox>(IncludeInactive::Yes).size(), 1u);
}

// Both calls come before the first frame step, so the second arrives while the load is still
// pending. Its text, type and callback win, and the first callback is dropped without being
// called.
TEST_F(HWindowMessageBoxTest, ShowingsBeforeTheBoxHasLoadedShareOneBox) {
  manager->ShowMessageBox(eMessageBoxType::OK, "first", Note("first"));
  manager->ShowMessageBox(eMessageBoxType::YESNO, "second", Note("second"));
  Step();
  HWindow_MessageBox* box = manager->MessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(loads.size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<HWindow_MessageBox>(IncludeInactive::Yes).size(), 1u);
  EXPECT_EQ(box->Message()->GetText(), "second");
  ClickOn(box->ButtonYes());
  EXPECT_EQ(heard, Heard{"second:YES"});
}

TEST_F(HWindowMessageBoxTest, AClickedButtonHidesTheBoxAndTellsTheCallbackWhichItWas) {
  struct Case {
    eMessageBoxType type;
    const char* button;
    const char* expected;
  };
  // The middle column is the name of the button's object in the template, as in "Yes". The last is
  // what Note writes through ButtonName, as in "box:YES".
  const Case cases[] = {{eMessageBoxType::OK, "OK", "box:OK"},
                        {eMessageBoxType::YESNO, "Yes", "box:YES"},
                        {eMessageBoxType::YESNO, "No", "box:NO"}};
  for (const Case& c : cases) {
    // Each case compares the whole list, so notes of the case before must go.
    heard.clear();
    HWindow_MessageBox* box = Show(c.type, "?", Note("box"));
    ASSERT_NE(box, nullptr);
    ClickOn(box->Owner()->FindInDescendants(c.button));
    EXPECT_FALSE(box->Owner()->ActiveSelf()) << c.button;
    EXPECT_EQ(heard, Heard{c.expected}) << c.button;
  }
  EXPECT_TRUE(Messages(LogLevel::Warning).empty());  // every button found its method
}

TEST_F(HWindowMessageBoxTest, EachCallbackHearsOnlyTheShowingItCameWith) {
  HWindow_MessageBox* box = Show(eMessageBoxType::YESNO, "A", Note("A"));
  ASSERT_NE(box, nullptr);
  ClickOn(box->ButtonYes());
  Show(eMessageBoxType::YESNO, "B", Note("B"));
  ClickOn(box->ButtonNo());
  // Were the callback of B still in place, this close would add a third note, "B:OK".
  Show(eMessageBoxType::OK, "C");  // no callback of its own
  ClickOn(box->ButtonOk());
  EXPECT_EQ(heard, (Heard{"A:YES", "B:NO"}));
}

// The second showing comes while A is still open. The callback of A is let go, not called, so
// "A:OK" never appears.
TEST_F(HWindowMessageBoxTest, AShowingReplacesTheCallbackOfOneNotYetClosed) {
  HWindow_MessageBox* box = Show(eMessageBoxType::OK, "A", Note("A"));
  ASSERT_NE(box, nullptr);
  manager->ShowMessageBox(eMessageBoxType::OK, "B", Note("B"));
  ClickOn(box->ButtonOk());
  EXPECT_EQ(heard, Heard{"B:OK"});
}

TEST_F(HWindowMessageBoxTest, ACallbackMayShowTheNextMessage) {
  // The callback shows a message from inside the close that called it. That works only if the
  // manager lets go of the old callback before calling it; clearing it afterwards would lose the
  // one for "second".
  HWindow_MessageBox* box = Show(eMessageBoxType::YESNO, "저장할까요?", [this](eMessageBoxButton button) {
    heard.push_back(std::string("first:") + ButtonName(button));
    manager->ShowMessageBox(eMessageBoxType::OK, "저장했어요.", Note("second"));
  });
  ASSERT_NE(box, nullptr);
  ClickOn(box->ButtonYes());
  EXPECT_EQ(heard, Heard{"first:YES"});  // the new callback waits for its own close
  // The box has to be hidden before the callback runs. Hiding it afterwards would take the new
  // message off the screen.
  EXPECT_TRUE(box->Owner()->ActiveSelf());
  EXPECT_EQ(box->Message()->GetText(), "저장했어요.");
  ClickOn(box->ButtonOk());
  EXPECT_EQ(heard, (Heard{"first:YES", "second:OK"}));
}

TEST_F(HWindowMessageBoxTest, OtherCloseWindowHandlersOnTheBoxHearEveryClose) {
  HWindow_MessageBox* box = Show(eMessageBoxType::OK, "A", Note("A"));
  ASSERT_NE(box, nullptr);
  // This handler is registered on the box itself, for the same event the showing's callback
  // answers to. It outlives the showing: the first close gives "A:OK" and then "watcher:OK", the
  // second, which has no callback, just "watcher:NO".
  HEventHandler::RegisterEvent(box->Owner(), HWindowManager::kCloseWindowEvent, Note("watcher"));
  ClickOn(box->ButtonOk());
  Show(eMessageBoxType::YESNO, "B");
  ClickOn(box->ButtonNo());
  EXPECT_EQ(heard, (Heard{"A:OK", "watcher:OK", "watcher:NO"}));
}

TEST_F(HWindowMessageBoxTest, AnErrorMessageHasNoButtonAndStaysUntilTheCodeClosesIt) {
  // The static call goes through the same shared box, which the manager hands out one frame later.
  HWindow_MessageBox::OpenErrorMessage("서버에 연결할 수 없어요.", Note("error"));
  Step();
  HWindow_MessageBox* box = manager->MessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Type(), eMessageBoxType::None);
  EXPECT_EQ(Shown(*box), (Flags{false, false, false}));
  // With no button shown, a press in the middle of the box must not close it, and neither must the
  // ten frames that follow.
  Click(CentreOf(box->Owner()));
  Step(10);
  EXPECT_TRUE(box->Owner()->ActiveSelf());
  EXPECT_TRUE(heard.empty());
  // The code names the button the callback is to hear, so "error:NO" arrives although no NO button
  // was ever shown.
  manager->CloseMessageBox(eMessageBoxButton::NO);
  EXPECT_FALSE(box->Owner()->ActiveSelf());
  EXPECT_EQ(heard, Heard{"error:NO"});
}

TEST_F(HWindowMessageBoxTest, TheButtonsPlayTheirSoundAsAnEffect) {
  HSoundManager* sound = SceneObject::Create("Sound")->AddComponent<HSoundManager>();
  // Effects are played on the last of the sound manager's audio sources, so this relies on the
  // order in which it adds them.
  AudioSource* effect = sound->Owner()->GetComponents<AudioSource>().back();
  // The base path is static and would leak into later tests. The destructor puts the old value
  // back even when an ASSERT leaves the test early.
  struct EffectsFromTheStore {
    std::string before = std::exchange(HSoundManager::EffectBasePath, "07. Sound");
    ~EffectsFromTheStore() { HSoundManager::EffectBasePath = before; }
  } store;
  HWindow_MessageBox* box = Show(eMessageBoxType::OK, "딸깍");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->SoundButton(), "Sfx_Button_Touch");
  // The name is joined to the base path, so "Click_4" loads as "07. Sound/Click_4".
  box->SetSoundButton("Click_4");
  ClickOn(box->ButtonOk());
  Step();  // the effect loads through the asset manager
  ASSERT_EQ(effect->OneShots().size(), 1u);
  EXPECT_EQ(effect->OneShots()[0].clip, Resources::Load<AudioClip>("07. Sound/Click_4"));

  box->SetSoundButton("");
  Show(eMessageBoxType::OK, "조용히");
  // Clears what may be left of the first click's effect, so an empty list below means that the
  // second click added nothing.
  effect->Stop();
  ClickOn(box->ButtonOk());
  Step();
  EXPECT_TRUE(effect->OneShots().empty());
}

TEST_F(HWindowMessageBoxTest, WithoutItsTemplateNothingIsShownAndTheClassNameIsLogged) {
  // No template is found under this folder, so the load fails and the manager never gets a box.
  HWindow_base::GuiPath = "Nowhere/";
  HWindow_MessageBox::Open(eMessageBoxType::OK, "?", Note("box"));
  Step(2);
  EXPECT_EQ(manager->MessageBox(), nullptr);
  EXPECT_EQ(Messages(LogLevel::Error), std::vector<std::string>{"[Error]Cant Found Window-HWindow_MessageBox"});
  // Closing with no box is allowed and does not call the callback of the showing that failed.
  manager->CloseMessageBox();
  EXPECT_TRUE(heard.empty());
}

} // namespace
