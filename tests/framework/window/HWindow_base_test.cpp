// What every window gets from its base: toggling, placement, click locks
// with their time-outs and unlocks, button groups driven by real presses,
// focus reports, and the list-item helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/input/HListItem_base.h"
#include "framework/object/HUtil.h"
#include "framework/window/HWindow_base.h"
#include "WindowFixture.h"

namespace ZarvoTest {

// Adds nothing of its own, so the tests see the behaviour of the base alone.
class FwPlainWindow : public Halvorn::HWindow_base {};

// A row type of its own, so that lookups by type can tell it from a plain HListItem_base, with a
// score to read and to pick rows by.
class FwRow : public Halvorn::HListItem_base {
public:
  int score = 0;
};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

// A window in the middle of the screen with a row of tabs, a footer with an
// OK button, and a button that is hidden.
class HWindowBaseTest : public WindowFixture {
protected:
  // The window reaches 400 to each side and 300 up and down from its middle. The tabs lie near its
  // top edge and the footer's buttons near its bottom, which leaves the space between free for a
  // press on the window itself.
  HWindowBaseTest() {
    MakeManager();
    RectTransform* rect = RectTransform::Create("Popup", baseCanvas->Owner());
    rect->SetSizeDelta({800, 600});
    rect->Owner()->AddComponent<Image>();
    window = rect->Owner()->AddComponent<FwPlainWindow>();
    SceneObject* tabs = RectTransform::Create("Tabs", rect->Owner())->Owner();
    tabA = MakeButton("TabA", tabs, {-200, 200});
    tabB = MakeButton("TabB", tabs, {0, 200});
    SceneObject* footer = RectTransform::Create("Footer", rect->Owner())->Owner();
    ok = MakeButton("OK", footer, {0, -200});
    hidden = MakeButton("Hidden", footer, {200, -200});
    // The hidden button is inactive but still interactable. It is the control in the lock and
    // group tests, which must leave it alone.
    hidden->Owner()->SetActive(false);
  }

  static Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 position) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta({150, 80});
    rect->SetAnchoredPosition(position);
    rect->Owner()->AddComponent<Image>();
    return rect->Owner()->AddComponent<Button>();
  }

  // The order is TabA, TabB, OK, Hidden. These flags say whether a button accepts clicks, not
  // whether it is shown, so the last is true from the start.
  std::vector<bool> Interactable() const {
    return {tabA->Interactable(), tabB->Interactable(), ok->Interactable(), hidden->Interactable()};
  }

  FwPlainWindow* window = nullptr;
  Button* tabA = nullptr;
  Button* tabB = nullptr;
  Button* ok = nullptr;
  Button* hidden = nullptr;
};

using Flags = std::vector<bool>;

// ----- opening, toggling, placement

TEST_F(HWindowBaseTest, ToggleReportsTheNewStateOfTheWindowButTheOldStateOfAnotherObject) {
  struct Case {
    const char* name;
    bool ofWindow;
    bool activeBefore;
    bool returned;
  };
  // Both forms flip the target, but the results read differently. An active window returns false,
  // its new state; an active badge returns true, the state it had before, and is inactive by then.
  const Case cases[] = {
      {"inactive window", true, false, true},
      {"active window", true, true, false},
      {"inactive object", false, false, false},
      {"active object", false, true, true},
  };
  SceneObject* badge = SceneObject::Create("Badge");
  for (const Case& c : cases) {
    SceneObject* target = c.ofWindow ? window->Owner() : badge;
    target->SetActive(c.activeBefore);
    const bool result = c.ofWindow ? window->ToggleOpenClose() : window->ToggleOpenClose(badge);
    EXPECT_EQ(result, c.returned) << c.name;
    EXPECT_EQ(target->ActiveSelf(), !c.activeBefore) << c.name;
  }
}

TEST_F(HWindowBaseTest, OpenShowsTheWindowWhereItIsWithoutRaisingIt) {
  // Made after the window, so it has the higher sibling index. Raising the window on opening would
  // turn that order round.
  SceneObject* later = RectTransform::Create("Later", baseCanvas->Owner())->Owner();
  window->Owner()->SetActive(false);
  window->Open();
  EXPECT_TRUE(window->Owner()->ActiveSelf());
  EXPECT_EQ(window->Owner()->Parent(), baseCanvas->Owner());
  EXPECT_LT(window->Owner()->GetSiblingIndex(), later->GetSiblingIndex());
}

TEST_F(HWindowBaseTest, SetPositionMovesTheAnchoredPositionAndTheWorldPositionStaysHObjects) {
  ASSERT_EQ(window->Rectangle(), window->GetTransform());
  // The argument type picks the meaning: a Vector2 sets the anchored position, a Vector3 the
  // position in the world.
  window->SetPosition(Vector2(30, -20));
  EXPECT_EQ(window->Rectangle()->AnchoredPosition(), Vector2(30, -20));
  window->SetPosition(Vector3(100, 200, 0));
  EXPECT_EQ(window->Position(), Vector3(100, 200, 0));
}

// ----- click locks

TEST_F(HWindowBaseTest, ALockWithoutATimeDisablesTheActiveButtonsForTenSeconds) {
  // This call uses up an id itself, so the lock, the next to draw from the counter, must get
  // exactly one more.
  const std::int64_t next = HUtil::CreateUniqueId() + 1;
  int timeouts = 0;
  const std::int64_t id = window->ButtonLock([&] { ++timeouts; });
  EXPECT_EQ(id, next);  // the ids of objects and locks share one counter
  EXPECT_EQ(Interactable(), (Flags{false, false, false, true}));
  // Nineteen half-second steps make 9.5 seconds, just short of the limit. The single step below
  // reaches 10.0 and the lock times out.
  world->StepFrames(19, 0.5f);
  EXPECT_EQ(Interactable(), (Flags{false, false, false, true}));
  EXPECT_EQ(timeouts, 0);
  world->Step(0.5f);
  EXPECT_EQ(Interactable(), (Flags{true, true, true, true}));
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(window->HasButtonLock(id));
}

TEST_F(HWindowBaseTest, UnlockingALiveLockStopsItsTimeOut) {
  int timeouts = 0;
  const std::int64_t id = window->ButtonLock(2.0f, [&] { ++timeouts; });
  world->Step(1.0f);
  // The result says whether the lock was already gone. False means it was still held and has been
  // ended by this call.
  EXPECT_FALSE(window->ButtonUnlock(id));
  EXPECT_EQ(Interactable(), (Flags{true, true, true, true}));
  // Switched off by hand so that a time-out still running would give itself away by switching it
  // on. One second of the lock was left, and four more pass.
  tabA->SetInteractable(false);
  world->StepFrames(4, 1.0f);
  EXPECT_EQ(timeouts, 0);
  EXPECT_FALSE(tabA->Interactable());  // no late EnableButton
}

TEST_F(HWindowBaseTest, UnlockingATimedOutLockSaysSoAndEnablesNothingAgain) {
  int timeouts = 0;
  const std::int64_t id = window->ButtonLock(1.0f, [&] { ++timeouts; });
  world->StepFrames(2, 1.0f);
  EXPECT_EQ(timeouts, 1);
  tabA->SetInteractable(false);
  // True for a lock that has timed out, and just the same for an id that was never handed out. In
  // both cases no button is touched, so the tab stays off.
  EXPECT_TRUE(window->ButtonUnlock(id));
  EXPECT_FALSE(tabA->Interactable());
  EXPECT_TRUE(window->ButtonUnlock(123456789));  // never taken
}

TEST_F(HWindowBaseTest, UnlockingWithoutEnablingLeavesTheButtonsOff) {
  const std::int64_t id = window->ButtonLock(5.0f);
  // The lock ends here, but false for the second argument leaves enabling the buttons to the
  // caller.
  EXPECT_FALSE(window->ButtonUnlock(id, false));
  EXPECT_EQ(Interactable(), (Flags{false, false, false, true}));
}

// Locks are not counted against each other. The short one ends first and enables all the buttons,
// although the long one is still held; the long one goes on running and calls its own time-out
// later.
TEST_F(HWindowBaseTest, OfOverlappingLocksTheFirstToEndEnablesEveryButton) {
  std::vector<std::string> timeouts;
  const std::int64_t longer = window->ButtonLock(3.0f, [&] { timeouts.push_back("long"); });
  const std::int64_t shorter = window->ButtonLock(1.0f, [&] { timeouts.push_back("short"); });
  EXPECT_NE(longer, shorter);
  world->StepFrames(2, 1.0f);
  EXPECT_EQ(timeouts, std::vector<std::string>{"short"});
  EXPECT_EQ(Interactable(), (Flags{true, true, true, true}));
  EXPECT_TRUE(window->HasButtonLock(longer));
  world->StepFrames(2, 1.0f);
  EXPECT_EQ(timeouts, (std::vector<std::string>{"short", "long"}));
}

// ----- button groups

TEST_F(HWindowBaseTest, ButtonsAreGroupedByTheNameOfTheirParent) {
  // The key is the parent's name and not the parent object, so buttons under different parents of
  // the same name would share a group.
  window->SetGroupButton();
  const auto& groups = window->ButtonGroups();
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups.at("Tabs").size(), 2u);
  EXPECT_EQ(groups.at("Tabs")[0].Get(), tabA);
  EXPECT_EQ(groups.at("Tabs")[1].Get(), tabB);
  ASSERT_EQ(groups.at("Footer").size(), 1u);  // the hidden button is left out
  EXPECT_EQ(groups.at("Footer")[0].Get(), ok);
}

TEST_F(HWindowBaseTest, APressedTabDisablesItsOwnGroupUntilEnabledAgain) {
  MakeEventSystem();
  // The call names no group. It takes the one of the button just pressed, which is the selected
  // object at that moment, and it works without SetGroupButton having been called first.
  tabB->onClick.AddListener([this] { window->DisableGroupButton(); });
  ClickOn(tabB->Owner());
  EXPECT_EQ(Interactable(), (Flags{false, false, true, true}));
  EXPECT_EQ(window->DisableGroupName(), "Tabs");
  // Enabling also forgets the name of the disabled group, so the optional is empty again.
  window->EnableGroupButton();
  EXPECT_EQ(Interactable(), (Flags{true, true, true, true}));
  EXPECT_FALSE(window->DisableGroupName().has_value());
}

TEST_F(HWindowBaseTest, WithNothingSelectedNoGroupIsDisabled) {
  MakeEventSystem();
  // No press came first, so there is no selected button to take a group from. The call then leaves
  // everything as it was, and the groups are not even collected.
  window->DisableGroupButton();
  EXPECT_EQ(Interactable(), (Flags{true, true, true, true}));
  EXPECT_TRUE(window->ButtonGroups().empty());
  EXPECT_FALSE(window->DisableGroupName().has_value());
}

// ----- focus

TEST_F(HWindowBaseTest, APressOnTheWindowReportsItToTheFocusCallback) {
  MakeEventSystem();
  std::vector<HWindow_base*> focused;
  // The callback is static and shared by all windows, so it is given the window that was pressed.
  HWindow_base::OnFocusWindow = [&](HWindow_base* w) { focused.push_back(w); };
  // 100 above the middle lies between the footer's buttons, which end at -160, and the tabs, which
  // start at 160, so the press meets only the window.
  const Vector2 background = CentreOf(window->Owner()) + Vector2(0, 100);
  struct Case {
    const char* name;
    bool usingFocus;
    Vector2 where;
    std::size_t reports;
  };
  const Case cases[] = {
      {"on the window", true, background, 1},
      {"focus switched off", false, background, 0},
      {"on a button, which takes the press itself", true, CentreOf(ok->Owner()), 0},
  };
  for (const Case& c : cases) {
    focused.clear();
    window->UsingFocusWindow = c.usingFocus;
    Click(c.where);
    EXPECT_EQ(focused.size(), c.reports) << c.name;
    // Cases that expect no report have no first element to look at.
    if (!focused.empty()) {
      EXPECT_EQ(focused[0], window) << c.name;
    }
  }
}

// ----- list items

class HWindowListTest : public WindowFixture {
protected:
  // The list is moved and scaled so that local and world values differ. At local zero a row stands
  // at (100, 50, 0) in the world, and a mix-up of the two shows.
  HWindowListTest() {
    list = SceneObject::Create("List");
    list->GetTransform()->SetPosition({100, 50, 0});
    list->GetTransform()->SetLocalScale({2, 2, 2});
  }

  Transform* List() const { return list->GetTransform(); }
  // Rows become children in the order of the calls, which the tests on order rely on.
  FwRow* AddRow(const std::string& name, int score) {
    SceneObject* row = SceneObject::Create(name, list);
    auto* item = row->AddComponent<FwRow>();
    item->score = score;
    return item;
  }
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const auto& child : list->Children()) names.push_back(child->Name());
    return names;
  }

  SceneObject* list = nullptr;
};

TEST_F(HWindowListTest, ClearingLeavesNoChildAtOnceAndTearsThemDownAtFrameEnd) {
  // A Ref turns false once its object is destroyed. It shows that a cleared row has left the list
  // but lives on until the frame ends.
  Ref<FwRow> first(AddRow("First", 1));
  AddRow("Second", 2);
  HWindow_base::ClearListItem(List());
  EXPECT_EQ(list->ChildCount(), 0);
  AddRow("Fresh", 3);  // refilled in the same frame, counted right
  EXPECT_EQ(HWindow_base::GetListItems<FwRow>(List()).size(), 1u);
  EXPECT_TRUE(first);
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(ChildNames(), std::vector<std::string>{"Fresh"});
}

// The template brings its own position and scale, so the zero position and unit scale of the first
// item can only come from the reset.
TEST_F(HWindowListTest, AddedItemsAreResetUnderTheirParentUnlessAskedNotTo) {
  auto tmpl = Template::ParseText(
      R"({"name": "Row", "position": [7, 8, 9], "scale": [3, 3, 3], "components": [{"type": "HListItem_base"}]})",
      "Row.json");
  ASSERT_TRUE(tmpl.has_value());
  auto* reset = HWindow_base::AddListItem<HListItem_base>(*tmpl, List());
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->Owner()->Parent(), list);
  EXPECT_EQ(reset->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(reset->GetTransform()->LocalScale(), Vector3::One());

  auto* kept = HWindow_base::AddListItem<HListItem_base>(*tmpl, List(), false);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Owner()->Parent(), list);
  // Staying at the world origin under this list means a local position of (-50, -25, 0): the
  // list's offset is taken off, then its scale of 2 divided out.
  EXPECT_EQ(kept->Position(), Vector3::Zero());  // made at the origin, kept there
  EXPECT_EQ(HWindow_base::AddListItem<FwRow>(*tmpl, List()), nullptr);  // no such component
  // The third child comes from the call that returned null: the object was made and stays in the
  // list even though it lacks the component asked for.
  EXPECT_EQ(list->ChildCount(), 3);
}

TEST_F(HWindowListTest, ItemsAreReadInChildOrderAndRemovedByPredicate) {
  AddRow("A", 10);
  // A child without an FwRow. Reading the items skips it, and removing by predicate leaves it in
  // place.
  SceneObject::Create("Divider", list);
  AddRow("B", 25);
  AddRow("C", 30);
  std::vector<int> scores;
  for (FwRow* row : HWindow_base::GetListItems<FwRow>(List())) scores.push_back(row->score);
  EXPECT_EQ(scores, (std::vector<int>{10, 25, 30}));

  // The rows with 25 and 30 match and go, the one with 10 stays. The names are read a frame later,
  // when the removal is complete.
  HWindow_base::RemoveListItem<FwRow>(List(), [](const FwRow& row) { return row.score > 20; });
  Step();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"A", "Divider"}));
}

} // namespace
