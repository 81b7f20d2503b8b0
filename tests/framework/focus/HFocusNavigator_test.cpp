// The keyboard's focus on a small screen of real buttons and a field: the
// Tab order over groups, popups that keep Tab to themselves, what Enter,
// Space and a pointer press do, a field reached by Tab, a roving group,
// a panel that moves its own selection, and where the ring is drawn.
#include "framework/focus/HFocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectBuild.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/focus/HFocusGroup.h"
#include "support/KeyPress.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using Halvorn::eFocusKey;
using Halvorn::HFocusGroup;
using Halvorn::HFocusNavigator;
using Halvorn::HFocusRing;

namespace {

// Down and Up walk its buttons; it is one stop in the Tab order.
class RovingRow : public HFocusGroup {
public:
  RovingRow() { roving = true; }
  // Gives back the stop that should have the focus next; returning the same stop means staying
  // put. With Start, Move and Turn, Down on Turn finds no stop at index 3 and falls through to the
  // end, so the row does not wrap. Keys other than Up and Down also leave the focus where it is.
  SceneObject* OnKey(SceneObject* stop, eFocusKey key) override {
    std::vector<SceneObject*> stops;
    // Gathered afresh for each key, so no list of buttons has to be kept in step with the row.
    CollectStops(stops);
    for (std::size_t i = 0; i < stops.size(); ++i) {
      if (stops[i] != stop) continue;
      if (key == eFocusKey::Down && i + 1 < stops.size()) return stops[i + 1];
      if (key == eFocusKey::Up && i > 0) return stops[i - 1];
    }
    return stop;
  }
};

// Moves the selection between its two buttons on Tab by itself, as a
// sign-in form does.
class SelfTabbingPanel : public Behaviour {
public:
  Ref<SceneObject> first, second;
  // Acts only when one of its own two buttons is selected. On the first Tab neither is, so that
  // one is left to the navigator.
  void Update() override {
    EventSystem* events = EventSystem::Current();
    if (!events || !Input::GetKeyDown(KeyCode::Tab)) return;
    // The selection is read again in the branch below, so the else matters: without it, a move
    // from first to second would be undone in the same frame.
    if (events->CurrentSelectedObject() == first.Get()) events->SetSelectedGameObject(second.Get());
    else if (events->CurrentSelectedObject() == second.Get()) events->SetSelectedGameObject(first.Get());
  }
};

class HFocusNavigatorTest : public ZarvoTest::WorldFixture {
protected:
  // Screen and input are static and are reset before anything is built, so a size or a held key
  // from another test cannot reach this one. The destructor resets them again.
  HFocusNavigatorTest() {
    Screen::Reset();
    Input::Reset();
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    canvas = RectTransform::Create("Canvas")->Owner();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
  }
  ~HFocusNavigatorTest() override {
    Input::Reset();
    Screen::Reset();
  }

  template <class Group = HFocusGroup>
  Group* MakeGroup(const std::string& name, int order, bool modal = false) {
    // Groups are all placed at the same spot with the same size, so the Tab order in these tests
    // comes from order and hierarchy, not from where things are.
    SceneObject* object = TopLeft(name, canvas, 0, 0, 1000, 1000)->Owner();
    auto* group = object->AddComponent<Group>();
    // Set straight on the component after it is added; the tests run their first Step() once the
    // groups are filled.
    group->order = order;
    group->modal = modal;
    return group;
  }
  // Buttons left at the default place lie on top of each other, which does no harm while a test
  // uses just the keys. A test that clicks with the pointer must pass separate places.
  Button* MakeButton(HFocusGroup* group, const std::string& name, float x = 10, float y = 10) {
    RectTransform* rect = TopLeft(name, group->Owner(), x, y, 100, 40);
    auto* button = rect->Owner()->AddComponent<Button>();
    button->SetTargetGraphic(rect->Owner()->AddComponent<Image>());
    // The name is captured by copy because the listener outlives this call.
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // The text label is a child filling the field, and it has to be handed over with
  // SetTextComponent. At y 60 the field starts below a default button, which covers y 10 to 50.
  InputField* MakeField(HFocusGroup* group, const std::string& name, const std::string& text) {
    RectTransform* rect = TopLeft(name, group->Owner(), 10, 60, 100, 40);
    Text* label = Fill("Text", rect->Owner())->Owner()->AddComponent<Text>();
    auto* field = rect->Owner()->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetText(text);
    return field;
  }

  // Tests read the result straight after this call, so the helper runs the frames itself.
  void Key(KeyCode key, KeyCode held = KeyCode::None) { ZarvoTest::PressKey(*world, key, held); }
  // Copes with there being no navigator as well as with a hidden ring; both read as "(no ring)".
  static std::string Ringed() {
    HFocusNavigator* focus = HFocusNavigator::Instance();
    return focus && focus->RingShown() ? focus->Focused()->Name() : "(no ring)";
  }
  // Each key, and the name of what the ring is on afterwards.
  std::vector<std::string> Walk(const std::vector<std::pair<KeyCode, KeyCode>>& keys) {
    std::vector<std::string> seen;
    for (const auto& [key, held] : keys) {
      Key(key, held);
      seen.push_back(Ringed());
    }
    return seen;
  }

  SceneObject* canvas = nullptr;
  std::vector<std::string> clicks;
};

constexpr auto kTab = std::pair{KeyCode::Tab, KeyCode::None};
constexpr auto kBackTab = std::pair{KeyCode::Tab, KeyCode::LeftShift};

TEST_F(HFocusNavigatorTest, TabGoesThroughTheGroupsByOrderThenHierarchyAndRoundTheEnds) {
  HFocusGroup* bar = MakeGroup("Bar", 30);
  HFocusGroup* palette = MakeGroup("Palette", 10);
  MakeButton(bar, "Play");
  MakeButton(palette, "TabA");
  // Skipped by Tab because it cannot be pressed, as the inactive button on the next line is
  // because it is not shown.
  MakeButton(palette, "TabB")->SetInteractable(false);
  MakeButton(palette, "Hidden")->Owner()->SetActive(false);
  MakeButton(palette, "TabC");
  // A button added to the bar later is a stop with no change to the bar.
  MakeButton(bar, "Step");
  Step();
  EXPECT_EQ(Ringed(), "(no ring)");
  // Palette has order 10 and comes before Bar at 30, although Bar was made first. After Step the
  // fifth Tab wraps to TabA, and Shift+Tab wraps back to Step, then on to Play.
  EXPECT_EQ(Walk({kTab, kTab, kTab, kTab, kTab, kBackTab, kBackTab}),
            (std::vector<std::string>{"TabA", "TabC", "Play", "Step", "TabA", "Step", "Play"}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(HFocusNavigatorTest, AShownPopupKeepsTabToItselfAndTheFocusFollowsItOut) {
  HFocusGroup* main = MakeGroup("Main", 0);
  MakeButton(main, "Start");
  MakeButton(main, "Rank");
  HFocusGroup* popup = MakeGroup("Popup", 100, true);
  MakeButton(popup, "Yes");
  MakeButton(popup, "No");
  HFocusGroup* question = MakeGroup("Question", 200, true);
  MakeButton(question, "Ok");
  // A popup with nothing to press keeps nothing.
  HFocusGroup* empty = MakeGroup("Empty", 300, true);
  // Both popups are hidden before the first step, so the test starts with Main in charge of Tab.
  popup->Owner()->SetActive(false);
  question->Owner()->SetActive(false);
  Step();
  // Empty is on show with the highest order, 300, yet Tab still walks Main.
  ASSERT_EQ(Walk({kTab, kTab}), (std::vector<std::string>{"Start", "Rank"}));
  popup->Owner()->SetActive(true);
  Step();
  EXPECT_EQ(Ringed(), "Yes") << "the ring goes into the popup that opened";
  // Inside the popup Tab wraps: No, round to Yes, and back round to No. Start and Rank are not
  // reached.
  EXPECT_EQ(Walk({kTab, kTab, kBackTab}), (std::vector<std::string>{"No", "Yes", "No"}));
  question->Owner()->SetActive(true);
  Step();
  // Question now outranks the popup, which is still open. It has a single button, so Tab comes
  // back to Ok.
  EXPECT_EQ(Walk({kTab, kTab}), (std::vector<std::string>{"Ok", "Ok"}));
  EXPECT_TRUE(HFocusNavigator::Instance()->UnderModal(main->Owner()->GetChild(0)));
  question->Owner()->SetActive(false);
  popup->Owner()->SetActive(false);
  Step();
  // The ring returns to Main's first stop, not to Rank, where it stood before the popup opened.
  EXPECT_EQ(Ringed(), "Start");
  EXPECT_FALSE(HFocusNavigator::Instance()->UnderModal(main->Owner()->GetChild(0)));
  (void)empty;
}

TEST_F(HFocusNavigatorTest, EnterAndSpacePressTheRingedButtonCtrlEnterDoesNot) {
  HFocusGroup* main = MakeGroup("Main", 0);
  MakeButton(main, "Start");
  MakeButton(main, "Rank");
  Step();
  Key(KeyCode::Return);
  EXPECT_TRUE(clicks.empty()) << "nothing has the ring before the first Tab";
  Key(KeyCode::Tab);
  Key(KeyCode::Return);
  Key(KeyCode::Tab);
  Key(KeyCode::Space);
  Key(KeyCode::KeypadEnter);
  Key(KeyCode::Return, KeyCode::LeftControl);
  // Start from Return, then Rank twice, from Space and from the keypad's Enter. Ctrl+Enter with
  // the ring still on Rank adds nothing.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Start", "Rank", "Rank"}));
}

TEST_F(HFocusNavigatorTest, APointerPressHidesTheRingAndTheNextTabGoesOnFromThere) {
  HFocusGroup* main = MakeGroup("Main", 0);
  MakeButton(main, "Start", 10, 10);
  Button* rank = MakeButton(main, "Rank", 200, 10);
  MakeButton(main, "Exit", 400, 10);
  Step();
  Key(KeyCode::Tab);
  ASSERT_EQ(Ringed(), "Start");
  const Vector2 at = rank->Owner()->GetComponent<RectTransform>()->WorldRect().Center();
  Input::QueueMousePosition(at);
  Input::QueueMouseButton(MouseButton::Left, true);
  Step();
  // No new position is queued, so the release happens where the press did and makes a click.
  Input::QueueMouseButton(MouseButton::Left, false);
  Step();
  EXPECT_EQ(Ringed(), "(no ring)");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Rank"}));
  Key(KeyCode::Return);
  EXPECT_EQ(clicks.size(), 1u) << "Enter does nothing while the ring is hidden";
  // The press moved the starting point to Rank. Going on from Start, where the ring was last seen,
  // would have given Rank instead of Exit.
  EXPECT_EQ(Walk({kTab}), (std::vector<std::string>{"Exit"}));
}

TEST_F(HFocusNavigatorTest, AFieldReachedByTabTakesTheTypingWithItsTextChosenAndKeepsItsKeys) {
  HFocusGroup* main = MakeGroup("Main", 0);
  InputField* field = MakeField(main, "Tiles", "1");
  MakeButton(main, "Play", 10, 200);
  Step();
  Key(KeyCode::Tab);
  ASSERT_EQ(Ringed(), "Tiles");
  EXPECT_TRUE(field->IsFocused());
  // The field held "1" and Tab selected all of it, so the typed 6 replaces it rather than joining
  // it.
  Input::QueueText("6");
  Step();
  EXPECT_EQ(field->GetText(), "6") << "what is typed replaces the text";
  // Space types, Enter ends the edit: neither presses anything nor moves the ring.
  Key(KeyCode::Return);
  // Ending the edit and keeping the ring are separate things: the field stops typing while the
  // navigator still has it focused.
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(Ringed(), "Tiles");
  EXPECT_TRUE(clicks.empty());
  // Enter on the ringed field that no longer types starts the typing again.
  Key(KeyCode::Return);
  EXPECT_TRUE(field->IsFocused());
  // Tab leaves a field being typed into.
  EXPECT_EQ(Walk({kTab}), (std::vector<std::string>{"Play"}));
  // Moving the ring away must also end the typing, or later keys would still go to the field.
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(HFocusNavigatorTest, ARovingGroupIsOneStopThatKeepsItsPlace) {
  HFocusGroup* palette = MakeGroup("Palette", 10);
  MakeButton(palette, "Entry");
  auto* row = MakeGroup<RovingRow>("Canvas", 20);
  MakeButton(row, "Start");
  MakeButton(row, "Move");
  MakeButton(row, "Turn");
  HFocusGroup* bar = MakeGroup("Bar", 30);
  MakeButton(bar, "Play");
  Step();
  const auto down = std::pair{KeyCode::DownArrow, KeyCode::None};
  const auto up = std::pair{KeyCode::UpArrow, KeyCode::None};
  // Tab treats the row as one stop, so from Start it goes to Play. Down moves to Move and Turn and
  // then stays on Turn. Shift+Tab from Play comes back to Turn, not Start. Up then puts the place
  // on Move, which is where Tab enters after a visit to Entry.
  EXPECT_EQ(Walk({kTab, kTab, kTab, kTab, kTab, down, down, down, kTab, kBackTab, up, kBackTab, kTab}),
            (std::vector<std::string>{"Entry", "Start", "Play", "Entry", "Start", "Move", "Turn", "Turn", "Play",
                                      "Turn", "Move", "Entry", "Move"}));
  // The group itself remembers the place, which is how Tab can return to it.
  EXPECT_EQ(row->lastFocused.Get()->Name(), "Move");
}

TEST_F(HFocusNavigatorTest, APanelThatMovesItsOwnSelectionOnTabIsFollowedNotOvertaken) {
  HFocusGroup* form = MakeGroup("Form", 0);
  Button* id = MakeButton(form, "Id");
  Button* guest = MakeButton(form, "Guest");
  MakeButton(form, "Exit");
  auto* panel = form->Owner()->AddComponent<SelfTabbingPanel>();
  panel->first = id->Owner();
  panel->second = guest->Owner();
  Step();
  // The navigator makes the first move, to Id; after that the panel swaps the two on each Tab. If
  // the navigator also moved on the same key, the second Tab would run past Guest to Exit.
  EXPECT_EQ(Walk({kTab, kTab, kTab, kTab}), (std::vector<std::string>{"Id", "Guest", "Id", "Guest"}));
}

TEST_F(HFocusNavigatorTest, TheRingIsAThickBandJustOutsideTheFocusedRectangleAndGoesWithIt) {
  Screen::SetSize(1920, 1080);
  HFocusGroup* main = MakeGroup("Main", 0);
  Button* start = MakeButton(main, "Start", 100, 100);
  Step();
  Key(KeyCode::Tab);
  // Kept as a reference, so the later checks read the ring as it is after each resize or move, not
  // a copy from this moment.
  const HFocusRing& ring = HFocusNavigator::Instance()->Ring();
  ASSERT_TRUE(ring.Shown());
  const Rect target = start->Owner()->GetComponent<RectTransform>()->WorldRect();
  // The ring's outer edge lies a gap and a band away from the target. Its corner moves out by this
  // much, and its width and height grow by twice as much, once for each side.
  const float out = HFocusRing::kGap + HFocusRing::kThickness;
  EXPECT_EQ(ring.Thickness(), HFocusRing::kThickness);
  EXPECT_FLOAT_EQ(ring.Outer().x, target.x - out);
  EXPECT_FLOAT_EQ(ring.Outer().y, target.y - out);
  EXPECT_FLOAT_EQ(ring.Outer().width, target.width + 2 * out);
  EXPECT_FLOAT_EQ(ring.Outer().height, target.height + 2 * out);
  // Half the height, half the band; never thinner than the least.
  Screen::SetSize(960, 540);
  // Read with no step after the resize, so the thickness follows the current screen height
  // directly: 540 is half of 1080.
  EXPECT_EQ(ring.Thickness(), HFocusRing::kThickness / 2);
  // A height of 180 is a sixth of 1080, which would make the band thinner than the least allowed,
  // so the minimum applies.
  Screen::SetSize(320, 180);
  EXPECT_EQ(ring.Thickness(), HFocusRing::kMinThickness);
  // Back to full size, so that the distance worked out above holds for the next check.
  Screen::SetSize(1920, 1080);
  start->Owner()->GetComponent<RectTransform>()->SetAnchoredPosition({300, -300});
  Step();
  EXPECT_FLOAT_EQ(ring.Outer().x, start->Owner()->GetComponent<RectTransform>()->WorldRect().x - out);
  // Nothing left to focus: no ring.
  start->Owner()->SetActive(false);
  Step();
  // The only stop has been hidden, so one step is enough to take the ring away.
  EXPECT_FALSE(ring.Shown());
}

} // namespace
