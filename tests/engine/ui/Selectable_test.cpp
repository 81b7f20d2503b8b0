// Buttons and toggles: clicks, the interactable flag and canvas groups, state
// tints, the click call wired by name, and toggle groups.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Drives buttons and toggles with simulated mouse frames and checks the clicks, tints and on/off
// states that result. The fixture sets up an event system and one canvas on a 1920 x 1080 screen,
// so a control made at {0, 0} lies under kCentre. A Click takes two frames, a press and then a
// release, and expectations are read after both. Press() and the setters take the direct way in,
// with no pointer and no frame.
constexpr Vector2 kCentre{960, 540};

// A handler that a layout wires a button to by name.
class StagePicker : public Behaviour {
public:
  void Pick(int stage) { picked.push_back(stage); }
  void Close() { ++closed; }
  std::vector<int> picked;
  int closed = 0;
};

class SelectableTest : public UiFixture {
protected:
  // Runs again for each test, because gtest builds a new fixture object every time, so the
  // registry has to accept the same name repeatedly. The registration is what lets a click call
  // find the handler from the texts "StagePicker", "Pick" and "Close".
  SelectableTest() {
    MakeEventSystem();
    canvas = MakeCanvas();
    TypeRegistry::Instance().Register<StagePicker>("StagePicker").Method("Pick", &StagePicker::Pick).Method(
        "Close", &StagePicker::Close);
  }
  // The image goes on first and the button joins it on the same object. No target graphic is set
  // here, yet a test below reads the tint through TargetGraphic(), so the button relies on finding
  // that image.
  Button* MakeButton(const std::string& name, Vector2 position) {
    return Owner(MakeImage(name, canvas->Owner(), position, {100, 60}))->AddComponent<Button>();
  }
  // The toggle sits on the back image and the check mark is that image's child. A null group
  // leaves the toggle on its own. At 60 wide, toggles placed 100 apart do not overlap, so a click
  // lands on one of them.
  Toggle* MakeToggle(const std::string& name, Vector2 position, ToggleGroup* group) {
    Image* back = MakeImage(name, canvas->Owner(), position, {60, 60});
    Image* check = MakeImage("Check", Owner(back), {0, 0}, {40, 40});
    auto* toggle = Owner(back)->AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    toggle->SetGroup(group);
    return toggle;
  }
  Canvas* canvas = nullptr;
};

} // namespace

TEST_F(SelectableTest, AButtonClicksOnlyWhileEveryoneAgrees) {
  Button* button = MakeButton("Play", {0, 0});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Click(kCentre);
  EXPECT_EQ(clicks, 1);
  Click(kCentre, MouseButton::Right);
  EXPECT_EQ(clicks, 1);
  // The group goes on the canvas, an ancestor of the button, whose own flag is left alone
  // throughout. IsInteractable() therefore answers for the button and its parents together, and
  // Press() from code is held back just as the pointer is.
  auto* group = canvas->Owner()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Click(kCentre);
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->IsInteractable());
  group->SetInteractable(true);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(SelectableTest, StatesFollowThePointer) {
  Button* button = MakeButton("Play", {0, 0});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
  MoveMouse(kCentre);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
  EXPECT_TRUE(ApproxEqual(button->TargetGraphic()->Tint(), button->Colors().highlightedColor));
  PressMouse(kCentre);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
  ReleaseMouse(kCentre);
  // The pointer is still over the button after the release, so being selected outranks being
  // hovered.
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);
  // No frame runs after this, so both the state and the tint have to change inside the setter.
  button->SetInteractable(false);
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
  EXPECT_TRUE(ApproxEqual(button->TargetGraphic()->Tint(), button->Colors().disabledColor));
}

TEST_F(SelectableTest, AClickCallWiredByNameRunsAfterTheListeners) {
  auto* picker = SceneObject::Create("Lobby")->AddComponent<StagePicker>();
  Button* stage = MakeButton("Stage3", {0, 0});
  // The argument is written as text and reaches Pick as the int 3.
  stage->SetClickCall({picker->Owner(), "StagePicker", "Pick", "3"});
  Button* close = MakeButton("Close", {300, 0});
  close->SetClickCall({picker->Owner(), "StagePicker", "Close", ""});
  std::vector<std::string> order;
  // Reads the handler's list at the moment the listener runs: still empty means that the named
  // call has not happened yet.
  stage->onClick.AddListener([&] { order.push_back(picker->picked.empty() ? "listener first" : "call first"); });
  Click(kCentre);
  Click(kCentre + Vector2{300, 0});
  EXPECT_EQ(picker->picked, (std::vector<int>{3}));
  EXPECT_EQ(picker->closed, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"listener first"}));
}

TEST_F(SelectableTest, AClickCallWithNothingToCallIsLogged) {
  Button* button = MakeButton("Broken", {0, 0});
  // The type and method are registered, but the target is the button's own object, which carries
  // no StagePicker. That is why both names in the message are 'Broken'.
  button->SetClickCall({button->Owner(), "StagePicker", "Pick", "1"});
  button->Press();
  EXPECT_TRUE(log->Contains("Button 'Broken': nothing to call for StagePicker.Pick on 'Broken'."));
}

TEST_F(SelectableTest, ATogglesClickFlipsItAndItsCheckMark) {
  Toggle* toggle = MakeToggle("Sound", {0, 0}, nullptr);
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_EQ(toggle->CheckGraphic()->FadeAlpha(), 0.0f);
  Click(kCentre);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(toggle->CheckGraphic()->FadeAlpha(), 1.0f);
  Click(kCentre);
  // The second click left the toggle off, so this is a real change to on, yet the listener's list
  // stays at the two values from the clicks.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SelectableTest, AToggleGroupKeepsOneOn) {
  auto* group = canvas->Owner()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {-100, 0}, group);
  Toggle* b = MakeToggle("B", {0, 0}, group);
  Toggle* c = MakeToggle("C", {100, 0}, group);
  Step();  // the group starts with its first toggle on
  EXPECT_TRUE(a->IsOn());
  // B lies at the centre. Turning it on has to turn A off, as the group allows one at a time.
  Click(kCentre);
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  Click(kCentre);  // the one on stays on
  EXPECT_TRUE(b->IsOn());
  group->SetAllowSwitchOff(true);
  Click(kCentre);
  EXPECT_FALSE(group->AnyTogglesOn());
  // With switching off allowed and the group empty, a toggle set from code still counts as the
  // group's active one.
  c->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{c}));
}
