// The event system driven as the desktop drives it: pointer input queued on
// Input, one frame step per change. Events go to the nearest handler among
// the hit object and its ancestors; drags wait for the drag threshold.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "support/Probe.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

using Names = std::vector<std::string>;
// Images placed at {0, 0} under the canvas are centred here, and tests reach other points by
// adding an offset to it. Y grows upward.
constexpr Vector2 kCentre{960, 540};

// Hears every pointer event and notes "Object.Event" in a shared journal.
class PointerProbe : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
  // Probes of one test are handed the same journal, so it holds a single sequence in which the
  // order of events across objects can be compared.
  explicit PointerProbe(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(PointerEventData& e) override {
    Note("Down");
    last = e;
  }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData& e) override {
    Note("Click");
    last = e;
  }
  void OnBeginDrag(PointerEventData& e) override {
    Note("BeginDrag");
    last = e;
  }
  void OnDrag(PointerEventData& e) override {
    Note("Drag");
    last = e;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(PointerEventData&) override { Note("Drop"); }
  void OnScroll(PointerEventData& e) override {
    Note("Scroll");
    last = e;
  }

  // A copy of the event from the latest Down, Click, BeginDrag, Drag or Scroll, so a test can read
  // it after the frame has finished. Enter, Exit, Up, EndDrag and Drop leave it untouched: after a
  // full click it holds the Click event, and after a drag the last Drag.
  PointerEventData last;

private:
  // The prefix is the name given to the scene object, so objects in one test need distinct names
  // for the journal to tell them apart.
  void Note(const char* what) { _journal->push_back(Name() + "." + what); }
  std::shared_ptr<Journal> _journal;
};

class EventSystemTest : public UiFixture {
protected:
  // Googletest builds a new fixture for each test, so selection, drag threshold and hover state
  // start over every time. The member initialisers below run before this body and so do not wipe
  // the pointers set here.
  EventSystemTest() {
    system = MakeEventSystem();
    canvas = MakeCanvas();
  }

  PointerProbe* Probe(SceneObject* object) { return object->AddComponent<PointerProbe>(journal); }
  // Empties the journal as it reads it, so an expectation covers only the events since the
  // previous Take. A test that skips a Take finds the older events at the head of its next list.
  Names Take() {
    Names taken = *journal;
    journal->clear();
    return taken;
  }

  // Shared with the probes because they outlive this member: the fixture's own members are
  // destroyed before its base class, which holds the world. A probe notified during teardown still
  // has a journal to write to.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  EventSystem* system = nullptr;
  Canvas* canvas = nullptr;
};

} // namespace

TEST_F(EventSystemTest, ClickGoesToTheNearestHandlerAboveTheHitObject) {
  Image* panel = MakeImage("Panel", canvas->Owner(), {0, 0}, {400, 400});
  Image* icon = MakeImage("Icon", Owner(panel), {0, 0}, {100, 100});
  // Only Panel can hear events at this point. The pointer hits Icon, which lies on top, and the
  // search climbs from there to its parent.
  Probe(Owner(panel));
  Click(kCentre);
  EXPECT_EQ(Take(), (Names{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click"}));
  Probe(Owner(icon));
  Click(kCentre);  // the pointer never left the icon, so no new enter
  // Panel still has its probe but hears nothing, because the search ends at the first object that
  // handles the event.
  EXPECT_EQ(Take(), (Names{"Icon.Down", "Icon.Up", "Icon.Click"}));
}

TEST_F(EventSystemTest, DisabledHandlersPassTheEventUp) {
  Image* panel = MakeImage("Panel", canvas->Owner(), {0, 0}, {400, 400});
  Image* icon = MakeImage("Icon", Owner(panel), {0, 0}, {100, 100});
  Probe(Owner(panel));
  // A disabled handler counts as no handler at all, so the list below is the same as if Icon
  // carried no probe.
  Probe(Owner(icon))->SetEnabled(false);
  Click(kCentre);
  EXPECT_EQ(Take(), (Names{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click"}));
}

// Enter and exit differ from presses: they reach the whole chain of ancestors, child first, and
// not just the nearest handler. Left covers x offsets -150 to -50, Right 50 to 150, and Panel -200
// to 200 on both axes.
TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
  Image* panel = MakeImage("Panel", canvas->Owner(), {0, 0}, {400, 400});
  Image* left = MakeImage("Left", Owner(panel), {-100, 0}, {100, 100});
  Image* right = MakeImage("Right", Owner(panel), {100, 0}, {100, 100});
  Probe(Owner(panel));
  Probe(Owner(left));
  Probe(Owner(right));
  MoveMouse(kCentre + Vector2{-100, 0});
  EXPECT_EQ(Take(), (Names{"Left.Enter", "Panel.Enter"}));
  MoveMouse(kCentre + Vector2{100, 0});
  // Panel is an ancestor of both the old and the new target, so it counts as entered throughout
  // and gets neither an exit nor a second enter.
  EXPECT_EQ(Take(), (Names{"Left.Exit", "Right.Enter"}));
  // Inside Panel's half size of 200 but beyond Right's edges at x 150 and y 50, so just the child
  // is left.
  MoveMouse(kCentre + Vector2{190, 190});
  EXPECT_EQ(Take(), (Names{"Right.Exit"}));
  EXPECT_TRUE(system->IsPointerOverGameObject());
  MoveMouse({5, 5});
  EXPECT_EQ(Take(), (Names{"Panel.Exit"}));
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

// Distance is measured in a straight line from the press position: {6, 7} gives the square root of
// 85, and {6, 8} gives exactly 10.
TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold) {
  Image* block = MakeImage("Block", canvas->Owner(), {0, 0}, {400, 400});
  PointerProbe* probe = Probe(Owner(block));
  PressMouse(kCentre);
  MoveMouse(kCentre + Vector2{6, 7});  // 9.2 px away: still a press
  EXPECT_EQ(Take(), (Names{"Block.Enter", "Block.Down"}));
  MoveMouse(kCentre + Vector2{6, 8});  // 10 px: the threshold itself starts the drag
  // The frame that crosses the threshold sends both events, so a handler gets its first Drag
  // without waiting for another move.
  EXPECT_EQ(Take(), (Names{"Block.BeginDrag", "Block.Drag"}));
  EXPECT_TRUE(ApproxEqual(probe->last.pressPosition, kCentre));
  // The delta counts from the previous frame's position, {6, 7}, and not from the press, which
  // pressPosition keeps for the whole drag.
  EXPECT_TRUE(ApproxEqual(probe->last.delta, {0, 1}));
  MoveMouse(kCentre + Vector2{40, 8});
  EXPECT_TRUE(ApproxEqual(probe->last.position, kCentre + Vector2{40, 8}));
  ReleaseMouse(kCentre + Vector2{40, 8});
  // The first Drag belongs to the move to {40, 8}, not yet taken. Releasing at that same point
  // adds no further Drag. A finished drag gives Up but no Click, and the drop lands on Block
  // itself because it is under the pointer.
  EXPECT_EQ(Take(), (Names{"Block.Drag", "Block.Up", "Block.Drop", "Block.EndDrag"}));
}

TEST_F(EventSystemTest, SmallWobblesStillClick) {
  Image* button = MakeImage("Button", canvas->Owner(), {0, 0}, {200, 100});
  Probe(Owner(button));
  PressMouse(kCentre);
  // About 5.8 px from the press, short of the threshold of 10, so the release still counts as a
  // click although the pointer moved.
  MoveMouse(kCentre + Vector2{5, -3});
  ReleaseMouse(kCentre + Vector2{5, -3});
  EXPECT_EQ(Take(), (Names{"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  Image* button = MakeImage("Button", canvas->Owner(), {0, 0}, {100, 100});
  auto* clicks = Owner(button)->AddComponent<Button>();
  int count = 0;
  clicks->onClick.AddListener([&] { ++count; });
  // Raised well above the 300 px move below, so no drag can begin and the missing click comes from
  // the release point alone.
  system->SetPixelDragThreshold(1000);
  PressMouse(kCentre);
  ReleaseMouse(kCentre + Vector2{300, 0});
  EXPECT_EQ(count, 0);
  // A press and release on the button count at once, which shows that the abandoned press left
  // nothing behind.
  Click(kCentre);
  EXPECT_EQ(count, 1);
}

// The button handles presses but not drags, while the list handles both. The press therefore stops
// at Row, and the drag climbs past it to List.
TEST_F(EventSystemTest, DraggingAContainerTakesThePressAwayFromTheButtonInIt) {
  Image* list = MakeImage("List", canvas->Owner(), {0, 0}, {400, 400});
  Image* row = MakeImage("Row", Owner(list), {0, 0}, {300, 50});
  Probe(Owner(list));
  auto* button = Owner(row)->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  PressMouse(kCentre);
  EXPECT_TRUE(button->IsPointerDown());
  // 30 px is past the drag threshold and also past Row's half height of 25, so the pointer is now
  // over List itself.
  MoveMouse(kCentre + Vector2{0, 30});
  ReleaseMouse(kCentre + Vector2{0, 30});
  EXPECT_FALSE(button->IsPointerDown());
  EXPECT_EQ(clicks, 0);
  // List has no Down because the button took the press, and no Up because a drag does not hand the
  // press over to the container.
  EXPECT_EQ(Take(), (Names{"List.Enter", "List.BeginDrag", "List.Drag", "List.Drop", "List.EndDrag"}));
}

TEST_F(EventSystemTest, ScrollGoesToTheNearestScrollHandler) {
  Image* view = MakeImage("View", canvas->Owner(), {0, 0}, {400, 400});
  MakeImage("Row", Owner(view), {0, 0}, {300, 50});
  PointerProbe* probe = Probe(Owner(view));
  MoveMouse(kCentre);
  // Drops the View.Enter from the move, so that the list below holds the scroll alone.
  Take();
  Input::QueueScroll({0, -2});
  Step();
  EXPECT_EQ(Take(), (Names{"View.Scroll"}));
  EXPECT_TRUE(ApproxEqual(probe->last.scrollDelta, {0, -2}));
}

// The buttons share one hover state but press separately, so Block.Enter comes once while Down, Up
// and Click come for each button.
TEST_F(EventSystemTest, EachMouseButtonHasItsOwnPointer) {
  Image* block = MakeImage("Block", canvas->Owner(), {0, 0}, {100, 100});
  PointerProbe* probe = Probe(Owner(block));
  PressMouse(kCentre, MouseButton::Right);
  EXPECT_EQ(probe->last.button, MouseButton::Right);
  EXPECT_EQ(probe->last.pointerId, PointerEventData::kMouseRightId);
  ReleaseMouse(kCentre, MouseButton::Right);
  PressMouse(kCentre, MouseButton::Middle);
  EXPECT_EQ(probe->last.pointerId, PointerEventData::kMouseMiddleId);
  ReleaseMouse(kCentre, MouseButton::Middle);
  EXPECT_EQ(Take(), (Names{"Block.Enter", "Block.Down", "Block.Up", "Block.Click", "Block.Down", "Block.Up",
                           "Block.Click"}));
}

// Both touches begin in one frame and are handled in the order queued, so finger 3 has its Enter
// and Down before finger 7 has any.
TEST_F(EventSystemTest, FingersArePointersOfTheirOwn) {
  Image* left = MakeImage("Left", canvas->Owner(), {-300, 0}, {100, 100});
  Image* right = MakeImage("Right", canvas->Owner(), {300, 0}, {100, 100});
  PointerProbe* leftProbe = Probe(Owner(left));
  Probe(Owner(right));
  Input::QueueTouch(3, TouchPhase::Began, kCentre + Vector2{-300, 0});
  Input::QueueTouch(7, TouchPhase::Began, kCentre + Vector2{300, 0});
  Step();
  EXPECT_EQ(leftProbe->last.pointerId, 3);
  EXPECT_TRUE(system->IsPointerOverGameObject(7));
  Input::QueueTouch(3, TouchPhase::Ended, kCentre + Vector2{-300, 0});
  Step();
  // A lifted finger stops existing as a pointer, which is why Left gets an Exit after its Click. A
  // mouse release sends no such Exit. Finger 7 stays down, so Right has no Up.
  EXPECT_FALSE(system->IsPointerOverGameObject(3));
  EXPECT_EQ(Take(), (Names{"Left.Enter", "Left.Down", "Right.Enter", "Right.Down", "Left.Up", "Left.Click",
                           "Left.Exit"}));
}

TEST_F(EventSystemTest, APressSelectsASelectableAndAPressElsewhereClearsIt) {
  Image* first = MakeImage("First", canvas->Owner(), {-200, 0}, {100, 100});
  Image* second = MakeImage("Second", canvas->Owner(), {200, 0}, {100, 100});
  auto* a = Owner(first)->AddComponent<Button>();
  auto* b = Owner(second)->AddComponent<Button>();
  Click(kCentre + Vector2{-200, 0});
  EXPECT_EQ(system->CurrentSelectedObject(), Owner(first));
  EXPECT_TRUE(a->HasSelection());
  Click(kCentre + Vector2{200, 0});
  EXPECT_EQ(system->CurrentSelectedObject(), Owner(second));
  EXPECT_FALSE(a->HasSelection());
  EXPECT_TRUE(b->HasSelection());
  Click({5, 5});
  EXPECT_EQ(system->CurrentSelectedObject(), nullptr);
  // Selecting from code notifies the objects just as a press does, and passing null deselects the
  // current one.
  system->SetSelectedGameObject(Owner(first));
  EXPECT_TRUE(a->HasSelection());
  system->SetSelectedGameObject(nullptr);
  EXPECT_FALSE(a->HasSelection());
}

TEST_F(EventSystemTest, ANonInteractableButtonNeitherClicksNorSelects) {
  Image* image = MakeImage("Button", canvas->Owner(), {0, 0}, {100, 100});
  auto* button = Owner(image)->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->SetInteractable(false);
  Click(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(system->CurrentSelectedObject(), nullptr);
}

// Of two overlapping siblings, the one created later lies on top.
TEST_F(EventSystemTest, RaycastAllAnswersTopmostFirst) {
  MakeImage("Back", canvas->Owner(), {0, 0}, {300, 300});
  MakeImage("Front", canvas->Owner(), {0, 0}, {100, 100});
  EXPECT_EQ(HitNames(system->RaycastAll(kCentre)), (Names{"Front", "Back"}));
}

// The exception must be caught around the single handler call, since one that escaped the frame
// step would fail the test. The log line names the handler, the object and the exception's text.
TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  Image* image = MakeImage("Bad", canvas->Owner(), {0, 0}, {100, 100});
  Owner(image)->AddComponent<Thrower>();
  Click(kCentre);
  EXPECT_TRUE(log->Contains("OnPointerDown on 'Bad' threw: boom"));
}
