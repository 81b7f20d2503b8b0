// The block menu and the environment's menu, opened by a secondary click
// or a long press and used through their buttons, as a pupil uses them.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Tests drive the menus through queued mouse and key input and read the outcome from the menu
// manager, the two menus and the blocks left on the canvas. A click on a block or on empty canvas
// opens a menu, ButtonOf finds the point to press in it, and the button then acts on the menu's
// target. The fixture starts with one Wait block in place, so counts of canvas blocks include it.
// Positions are read after a few frames, once new blocks have laid themselves out.
class ContextMenus : public EditorFixture {
protected:
  ContextMenus() {
    wait = Place("Blocks/Wait", {1200, 700});
    Step(2);
  }

  // Worked out from the block's present corner, so it follows a block that has moved.
  Vector2 Grip(SceneObject* block) const { return Corner(block) + kGrip; }
  // Press and release at one point, too short for a hold and with no movement to start a drag.
  void Click(Vector2 at, MouseButton button = MouseButton::Left) {
    Press(at, button);
    Release(at, button);
  }
  // The centre of the menu button labelled `label`.
  Vector2 ButtonOf(const Component* menu, const std::string& label) const {
    SceneObject* button = menu->Owner()->FindChild(label);
    // A fatal ASSERT cannot be used in a function that returns a value, so a missing button is
    // recorded here and the next line guards against the null.
    EXPECT_NE(button, nullptr) << label;
    return button ? button->GetComponent<RectTransform>()->WorldRect().Center() : Vector2{};
  }
  // Looks at direct children of the canvas, so a block nested in another's body is not counted.
  // The order is that of the children, which lets a test take the last one as the newest.
  std::vector<SceneObject*> BlocksOnCanvas() const {
    std::vector<SceneObject*> blocks;
    for (const auto& child : scene.env->Owner()->Children()) {
      // Destruction is deferred: a deleted block can still be among the children until its
      // teardown, and must not count as present.
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) blocks.push_back(child.get());
    }
    return blocks;
  }
  // Asks the manager, so it holds for either menu.
  bool MenuOpen() const { return scene.menus->IsActive(); }

  SceneObject* wait = nullptr;
};

TEST_F(ContextMenus, ASecondaryClickOnABlockOpensItsMenuTitledWithTheBlocksWords) {
  Click(Grip(wait), MouseButton::Right);
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(scene.menus->CurrentContextMenu(), scene.blockMenu.Get());
  EXPECT_EQ(scene.blockMenu->TargetBlock(), wait->GetComponent<I_Pyx_Block>());
  // The title reads "wait 1 second": the 1 is the value in the block's input, the rest are its
  // labels.
  EXPECT_EQ(scene.blockMenu->Title(), "1 초 기다리기");
  EXPECT_TRUE(scene.panelCancel->ActiveSelf());
  EXPECT_EQ(Corner(scene.blockMenu->Owner()), Grip(wait)) << "opened at the pointer";
}

TEST_F(ContextMenus, AHoldOpensTheMenuAndAnEarlyMoveStartsADragInstead) {
  Press(Grip(wait));
  Step(34);  // 35 frames: 0.58 s
  EXPECT_FALSE(MenuOpen());
  // Now 37 frames, about 0.62 s, so the hold time must lie between this and the 0.58 s checked
  // above.
  Step(2);
  EXPECT_TRUE(MenuOpen());
  Release(Grip(wait));
  EXPECT_TRUE(MenuOpen()) << "the release of the hold does not close it";

  Click(ButtonOf(scene.blockMenu.Get(), "취소"));
  ASSERT_FALSE(MenuOpen());
  Press(Grip(wait));
  // With the frame of the press this is 21 frames, 0.35 s, still short of a hold.
  Step(20);
  MoveTo(Grip(wait), Grip(wait) + Vector2{100, 0});
  // Takes the press well past the hold time, so a hold timer left running by the move would open
  // the menu now.
  Step(30);
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(Editor()->IsDragging());
  Release(Grip(wait) + Vector2{100, 0});
}

// The release could delete the block the menu would act on.
TEST_F(ContextMenus, NoMenuOpensForABlockBeingCarried) {
  // The left button stays down while the right one is pressed, so the block is in mid-drag when
  // the menu is asked for.
  Carry(Grip(wait), {1150, 600});
  Press({1150, 600}, MouseButton::Right);
  EXPECT_FALSE(MenuOpen());
  Release({1150, 600});
  // The refused menu leaves the drag able to finish: the block is dropped back onto the canvas.
  EXPECT_EQ(wait->Parent(), scene.env->Owner());
}

// The menu's copy lands right beside its original, top edges level, or
// below it when the canvas shows no room on the right; never over it.
TEST_F(ContextMenus, DuplicatePutsTheCopyBesideTheOriginal) {
  struct Case {
    const char* name;
    Vector2 at;
    // Chooses the expected place: to the right when true, below when false.
    bool beside;
  };
  const Case cases[] = {
      {"room on the right", {700, 700}, true},
      {"at the canvas's right edge", {1200, 500}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* original = Place("Blocks/Wait", c.at);
    Step(2);
    // Counted anew for each case because blocks from the case before stay: 2 before the first
    // copy, 4 before the second.
    const std::size_t before = BlocksOnCanvas().size();
    Click(Grip(original), MouseButton::Right);
    Click(ButtonOf(scene.blockMenu.Get(), "복제"));
    Step(2);
    EXPECT_FALSE(MenuOpen());
    std::vector<SceneObject*> blocks = BlocksOnCanvas();
    ASSERT_EQ(blocks.size(), before + 1);
    // The copy is added last among the canvas's children.
    SceneObject* copy = blocks.back();
    EXPECT_EQ(copy->Name(), "Wait");
    const Rect from = original->GetComponent<RectTransform>()->WorldRect();
    const Rect made = copy->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FALSE(from.Overlaps(made)) << "the copy hides none of its original";
    if (c.beside) {
      // The gap is 20 units: an original 200 wide at x 700 would put the copy's corner at x 920,
      // at the same height.
      EXPECT_EQ(Corner(copy), (Corner(original) + Vector2{from.width + 20, 0}));
    } else {
      // The y axis points up, so below means subtracting the height and the same gap of 20.
      EXPECT_EQ(Corner(copy), (Corner(original) - Vector2{0, from.height + 20}));
    }
  }
}

TEST_F(ContextMenus, DeletingATriggerTakesItsStackOffTheExecutionManagerFirst) {
  SceneObject* trigger = Place("Blocks/WhenPlayClicked", {600, 1000});
  Step(2);
  ASSERT_EQ(scene.execution->BlocksStacksArray().size(), 1u);
  Click(Grip(trigger), MouseButton::Right);
  Press(ButtonOf(scene.blockMenu.Get(), "삭제"));
  // The release is queued by hand and followed by a single step, so the stack list is checked in
  // the frame in which the click completes, not some frames later.
  Input::QueueMouseButton(MouseButton::Left, false);
  world->Step();
  EXPECT_TRUE(scene.execution->BlocksStacksArray().empty());
  // The fixture's Wait block is the one that remains.
  EXPECT_EQ(BlocksOnCanvas().size(), 1u);
  EXPECT_FALSE(MenuOpen());
}

TEST_F(ContextMenus, ThePanelBehindTheMenuClosesItWithoutTouchingTheBlock) {
  Click(Grip(wait), MouseButton::Right);
  ASSERT_TRUE(MenuOpen());
  // The menu's corner is at the grip, so a press 4 units to its left misses the menu and meets the
  // catcher.
  Vector2 before = Corner(wait);
  // On the catcher, right over the block: the block is not taken.
  DragAndDrop(Grip(wait) + Vector2{-4, 0}, {900, 400});
  // One gesture closes the menu and must do nothing else, although it goes on as a drag that would
  // have carried the block.
  EXPECT_FALSE(MenuOpen());
  EXPECT_FALSE(scene.panelCancel->ActiveSelf());
  EXPECT_EQ(Corner(wait), before);
  EXPECT_EQ(BlocksOnCanvas().size(), 1u);
}

// The catcher normally keeps presses off the canvas. With it switched off and the menu still open,
// the test shows that the drag is refused even when the press gets through.
TEST_F(ContextMenus, WhileAMenuIsOpenNoBlockIsDragged) {
  Click(Grip(wait), MouseButton::Right);
  SceneObject* other = Place("Blocks/Wait", {800, 300});
  Step(2);
  Vector3 before = other->GetTransform()->LocalPosition();
  scene.panelCancel->SetActive(false);  // so the press reaches the block
  DragAndDrop(Grip(other), {900, 500});
  // Parent and local position are both compared, since a drag could change either.
  EXPECT_EQ(other->Parent(), scene.env->Owner());
  EXPECT_EQ(other->GetTransform()->LocalPosition(), before) << "on the canvas where it was";
}

// A menu hidden by other code than the manager must not leave the catcher
// up over the canvas, where it would swallow every press.
TEST_F(ContextMenus, AMenuClosedBehindTheManagersBackTakesTheCatcherDownToo) {
  Click(Grip(wait), MouseButton::Right);
  scene.blockMenu->Close();
  // Gives the manager a frame to notice that its menu has gone.
  Step();
  EXPECT_FALSE(MenuOpen());
  EXPECT_FALSE(scene.panelCancel->ActiveSelf());
  // A real drag shows that presses reach the canvas again.
  DropCornerAt(wait, {1000, 500});
  EXPECT_EQ(Corner(wait), (Vector2{1000, 500}));
}

// -1 lies below the range and 2 is the first index past the two menus.
TEST_F(ContextMenus, AMenuIndexWithNoMenuOpensNothing) {
  for (int index : {-1, 2, 7}) {
    scene.menus->OpenContextMenu(index, wait);
    EXPECT_FALSE(MenuOpen()) << index;
  }
  bool warned = false;
  // One warning anywhere in the log is enough; the test does not ask for one per index.
  for (const auto& entry : log->Entries()) warned |= entry.level == LogLevel::Warning;
  EXPECT_TRUE(warned);
}

TEST_F(ContextMenus, ASecondaryClickOnTheEmptyCanvasOpensTheEnvironmentsMenu) {
  Click({1250, 400}, MouseButton::Right);
  ASSERT_TRUE(MenuOpen());
  EXPECT_EQ(scene.menus->CurrentContextMenu(), scene.envMenu.Get());
  EXPECT_EQ(scene.envMenu->Target(), scene.env->Owner());
  // A request made while another menu is open is ignored; it does not replace that menu.
  scene.menus->OpenContextMenu(Pyx_UI_ContextMenuManager::kBlockMenu, wait);
  EXPECT_EQ(scene.menus->CurrentContextMenu(), scene.envMenu.Get()) << "one menu at a time";
}

// The title reads as the block does on the canvas, values typed in
// included, never the instruction's class name.
TEST_F(ContextMenus, TheMenuTitleIsTheBlockAsThePupilReadsIt) {
  struct Case {
    const char* name;
    const char* templatePath;
    const char* typed;  // into the first input, when not null
    // An input or dropdown with nothing in it reads as an ellipsis, while a value such as 0 is
    // shown as it is.
    const char* title;
  };
  const Case cases[] = {
      {"a label and an input", "Blocks/Sum", nullptr, "… + …"},
      {"a condition's empty slot", "Blocks/If", nullptr, "만약 … 이라면"},
      {"a trigger's words", "Blocks/WhenPlayClicked", nullptr, "▶ 실행을 눌렀을 때"},
      {"a number typed in", "Blocks/Repeat", "4", "4 번 반복하기"},
      {"a dropdown and a value", "Blocks/SetVariable", nullptr, "변수 … 을(를) 0 (으)로 정하기"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* block = Place(c.templatePath, {800, 300});
    Step(2);
    if (c.typed) {
      // The click gives the field the focus, without which the queued text would not reach it.
      Click(block->GetComponentInChildren<InputField>()->Owner()->GetComponent<RectTransform>()->WorldRect().Center());
      Input::QueueText(c.typed);
      Step();
      // Return goes down and up in separate frames, so the field sees the key press that ends the
      // typing and the key is not left held for the next case.
      Input::QueueKey(KeyCode::Return, true);
      Step();
      Input::QueueKey(KeyCode::Return, false);
      Step();
    }
    Click(Grip(block), MouseButton::Right);
    ASSERT_TRUE(MenuOpen());
    EXPECT_EQ(scene.blockMenu->Title(), c.title);
    // Two lines of the title's room hold it.
    Text* title = scene.blockMenu->Owner()->FindChild("Title")->GetComponent<Text>();
    EXPECT_LE(title->PreferredHeight(), title->Owner()->GetComponent<RectTransform>()->Size().y);
    // Deleting the block closes its menu and frees the spot, since the next case places its block
    // at the same point.
    Click(ButtonOf(scene.blockMenu.Get(), "삭제"));
    Step(2);
  }
}

// A plain TEST is enough because TitleOf is called on the class with a string, with no scene
// behind it.
TEST(BlockMenuTitle, IsTheThirdPartOfTheClassNameOrTheLastThereIs) {
  struct Case {
    const char* className;
    const char* title;
  };
  // Split at the underscores, "Pyx_Ins_Move_Forward" has "Move" as its third part and drops the
  // rest; "Pyx_Probe" has two parts, so the last one is taken.
  for (Case c : {Case{"Pyx_Ins_MoveForward", "MoveForward"}, Case{"Pyx_Op_Sum", "Sum"},
                 Case{"Pyx_Ins_Move_Forward", "Move"}, Case{"Pyx_Probe", "Probe"}, Case{"Probe", "Probe"},
                 Case{"", ""}}) {
    EXPECT_EQ(Pyx_UI_BlockContextMenu::TitleOf(c.className), c.title) << c.className;
  }
}

} // namespace
