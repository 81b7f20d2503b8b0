// The coding screen edited from the keyboard: where Enter on a palette
// block puts it for each kind of canvas block the focus was on last, what
// it refuses, the arrows through a nested program and into inputs, Delete
// and Enter on a canvas block, and the run keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_PaletteFocus.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/focus/HFocusNavigator.h"
#include "support/KeyPress.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Tests the coding screen through the keyboard alone, on a small program of a start block with a
// wait and an empty repeat in its script. Some tests set the canvas's current block and call the
// palette's Put directly; others press keys and read where the focus ring lands. Results are read
// back as the program's nested names, as the ring's block or as the count of undo steps. A second
// fixture, with the default palette pages, checks that the ring's stops are scrolled into view.
// Edits and key presses need frames to pass before their effect is read.
class KeyboardEditing : public EditorFixture {
protected:
  // A start block holding a wait and an empty repeat.
  KeyboardEditing()
      : EditorFixture({{"이벤트", {"Blocks/WhenPlayClicked", "Blocks/Wait", "Blocks/Repeat", "Blocks/Number"}}}) {
    start = Place("Blocks/WhenPlayClicked", {600, 1000});
    Pyx_ProgramBuilder program(*scene.env, *scene.execution);
    wait = program.AddBlock("Blocks/Wait", start);
    repeat = program.AddBlock("Blocks/Repeat", start);
    Step();
    program.Drop();
    Step(2);
    // Building the program is itself an edit, so the history is cleared last. The tests can then
    // count undo steps from zero.
    scene.history->Clear();
    palette = scene.palette->GetComponent<Pyx_PaletteFocus>();
    canvas = scene.codeScroll->Owner()->GetComponent<Pyx_CanvasFocus>();
  }

  // Finds a palette entry by its template path, or gives nullptr when no page offers it. A path
  // used in a test must therefore be on the page the constructor sets up.
  SceneObject* Entry(const std::string& path) const {
    for (auto* look : scene.palette->GetComponentsInChildren<Pyx_UI_SelectionBlock>()) {
      if (look->blockTemplate == path) return look->Owner();
    }
    return nullptr;
  }
  // Child 0 is the block's first section and child 1 of that is the section's body, so this fits
  // only blocks that have a body, such as the start block and the repeat.
  static SceneObject* Inside(SceneObject* block) { return block->GetChild(0)->GetChild(1); }
  // The program as names, each body in brackets.
  static std::string Shape(SceneObject* block) {
    // Walks the sections and recurses into each body, so nesting shows as brackets: a start block
    // holding a wait and an empty repeat reads "WhenPlayClicked[Wait Repeat[]]".
    std::string out = block->Name();
    for (int s = 0; s < block->ChildCount(); ++s) {
      SceneObject* section = block->GetChild(s);
      // A section without a body adds nothing, not even empty brackets, which is why a wait reads
      // as "Wait" and an empty repeat as "Repeat[]".
      if (section->ChildCount() < 2 || !section->GetChild(1)->GetComponent<I_Pyx_BlockSectionBody>()) continue;
      SceneObject* body = section->GetChild(1);
      std::string inside;
      for (int i = 0; i < body->ChildCount(); ++i) {
        // A block marked for destruction can still hang under its parent, so it is left out by its
        // mark.
        if (body->GetChild(i)->IsDestroyRequested()) continue;
        inside += (inside.empty() ? "" : " ") + Shape(body->GetChild(i));
      }
      out += "[" + inside + "]";
    }
    return out;
  }
  void Key(KeyCode key, KeyCode held = KeyCode::None) { PressKey(*world, key, held); }
  // Gives nullptr both when there is no navigator and when the ring is hidden, so focus without a
  // visible ring does not count.
  static SceneObject* Ringed() {
    Halvorn::HFocusNavigator* focus = Halvorn::HFocusNavigator::Instance();
    return focus && focus->RingShown() ? focus->Focused() : nullptr;
  }
  // Tab until the ring is on the canvas.
  void TabToCanvas() {
    // The limit of 20 presses ends the loop if Tab never reaches the canvas. The assertion below
    // leaves only this helper, not the test calling it, so callers assert the ringed block again.
    for (int i = 0; i < 20 && !(Ringed() && Ringed()->IsDescendantOf(scene.env->Owner())); ++i) Key(KeyCode::Tab);
    ASSERT_TRUE(Ringed() && Ringed()->IsDescendantOf(scene.env->Owner()));
  }

  SceneObject* start = nullptr;
  SceneObject* wait = nullptr;
  SceneObject* repeat = nullptr;
  Pyx_PaletteFocus* palette = nullptr;
  Pyx_CanvasFocus* canvas = nullptr;
};

TEST_F(KeyboardEditing, EnterInThePalettePutsTheBlockUnderTheCanvassCurrentBlock) {
  ASSERT_EQ(Shape(start), "WhenPlayClicked[Wait Repeat[]]");
  struct Case {
    const char* situation;
    std::function<SceneObject*()> current;
    const char* shape;
  };
  // Each row adds one more wait; a row's new block is the next row's own.
  const Case cases[] = {
      {"nothing focused: last in the start block's script", [] { return nullptr; },
       "WhenPlayClicked[Wait Repeat[] Wait]"},
      {"the start block: first in its script", [&] { return start; }, "WhenPlayClicked[Wait Wait Repeat[] Wait]"},
      {"a block: right after it", [&] { return repeat; }, "WhenPlayClicked[Wait Wait Repeat[] Wait Wait]"},
      {"the inside of the repeat: first in it", [&] { return Inside(repeat); },
       "WhenPlayClicked[Wait Wait Repeat[Wait] Wait Wait]"},
      {"the block put last: after it, inside", [] { return nullptr; },
       "WhenPlayClicked[Wait Wait Repeat[Wait Wait] Wait Wait]"},
      {"an input of a block: after that block", [&] { return wait->GetComponentInChildren<InputField>()->Owner(); },
       "WhenPlayClicked[Wait Wait Wait Repeat[Wait Wait] Wait Wait]"},
  };
  // A nullptr row means two things. In the first row it clears the current block; in a later row
  // it leaves the current block as the previous Put set it. That is how the fifth row lands after
  // the wait the fourth row put inside the repeat.
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    if (SceneObject* current = c.current()) canvas->SetCurrent(current);
    else if (first) canvas->SetCurrent(nullptr);
    first = false;
    SceneObject* put = palette->Put(Entry("Blocks/Wait"));
    ASSERT_NE(put, nullptr);
    EXPECT_EQ(canvas->Current(), put);
    // The frames between two puts let each one be recorded by itself, which the count of six steps
    // at the end relies on.
    Step(2);
    EXPECT_EQ(Shape(start), c.shape);
  }
  // Each put is one step to undo, as a drop is.
  EXPECT_EQ(scene.history->UndoSteps(), 6);
}

TEST_F(KeyboardEditing, OperationsGoIntoTheCurrentInputAndTriggersLieFreeBelowTheProgram) {
  SceneObject* field = wait->GetComponentInChildren<InputField>()->Owner();
  canvas->SetCurrent(start);
  // The start block is current here and is no input, so the number has nowhere to go and Put gives
  // nullptr.
  EXPECT_EQ(palette->Put(Entry("Blocks/Number")), nullptr) << "an operation needs an input";
  canvas->SetCurrent(field);
  SceneObject* number = palette->Put(Entry("Blocks/Number"));
  ASSERT_NE(number, nullptr);
  // The number takes the field's place: it hangs under the same parent and the field is switched
  // off, not removed.
  EXPECT_EQ(number->Parent(), field->Parent());
  EXPECT_FALSE(field->ActiveSelf());
  // Counted after the number went in, so that the difference at the end comes from the new trigger
  // alone.
  const std::size_t stacks = scene.execution->BlocksStacksArray().size();
  SceneObject* trigger = palette->Put(Entry("Blocks/WhenPlayClicked"));
  ASSERT_NE(trigger, nullptr);
  Step(2);
  EXPECT_EQ(trigger->Parent(), scene.env->Owner());
  // World y grows upwards and a rect's y is its lower edge, so a smaller y means the trigger lies
  // below the whole start block.
  EXPECT_LT(trigger->GetTransform()->Position().y, start->GetComponent<RectTransform>()->WorldRect().y);
  EXPECT_EQ(scene.execution->BlocksStacksArray().size(), stacks + 1);
}

TEST_F(KeyboardEditing, NothingIsPutWhileTheProgramRuns) {
  scene.execution->Play();
  Step();
  EXPECT_EQ(palette->Put(Entry("Blocks/Wait")), nullptr);
  scene.execution->Stop();
  Step();
  // The same call as the refused one. Its success shows that running was the reason for the
  // refusal, not a missing entry.
  EXPECT_NE(palette->Put(Entry("Blocks/Wait")), nullptr);
}

TEST_F(KeyboardEditing, TheArrowsWalkTheProgramAndItsInputsAndDeleteMovesTheRingOn) {
  SceneObject* inner = palette->Put(Entry("Blocks/Wait"));  // last in the script
  canvas->SetCurrent(Inside(repeat));
  SceneObject* nested = palette->Put(Entry("Blocks/Wait"));
  Step(2);
  canvas->SetCurrent(start);
  TabToCanvas();
  ASSERT_EQ(Ringed(), start);
  std::vector<SceneObject*> walked;
  for (int i = 0; i < 6; ++i) {
    Key(KeyCode::DownArrow);
    walked.push_back(Ringed());
  }
  // Down goes depth first: the repeat, then its inside, then the block in it, and only then the
  // block after the repeat. At the end the ring stays put, hence the last block twice.
  EXPECT_EQ(walked, (std::vector<SceneObject*>{wait, repeat, Inside(repeat), nested, inner, inner}));
  // Five presses lead back up from the last block: nested, the inside, the repeat, the wait, the
  // start block.
  for (int i = 0; i < 5; ++i) Key(KeyCode::UpArrow);
  EXPECT_EQ(Ringed(), start);

  // Right into the wait's input, where digits type; Left back out.
  Key(KeyCode::DownArrow);
  Key(KeyCode::RightArrow);
  auto* field = wait->GetComponentInChildren<InputField>();
  ASSERT_EQ(Ringed(), field->Owner());
  EXPECT_TRUE(field->IsFocused());
  Input::QueueText("3");
  Step();
  // Return ends the typing. Right then finds no further input and stays, and Left leads back to
  // the block itself.
  Key(KeyCode::Return);
  EXPECT_EQ(field->GetText(), "3");
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Ringed(), field->Owner()) << "the wait has one input";
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(Ringed(), wait);

  // Delete: the ring goes to the block after, else before, else the inside.
  Key(KeyCode::Delete);
  Step();
  EXPECT_EQ(Shape(start), "WhenPlayClicked[Repeat[Wait] Wait]");
  // The wait was first in the script, so the repeat after it takes the ring. The nested wait
  // deleted further down has no neighbours, so there the ring falls back to the inside of the
  // repeat.
  EXPECT_EQ(Ringed(), repeat);
  Key(KeyCode::DownArrow);
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Ringed(), nested);
  Key(KeyCode::Delete);
  Step();
  EXPECT_EQ(Shape(start), "WhenPlayClicked[Repeat[] Wait]");
  EXPECT_EQ(Ringed(), Inside(repeat));

  // Enter opens the block's menu, whose buttons then take Tab.
  Key(KeyCode::UpArrow);
  ASSERT_EQ(Ringed(), repeat);
  Key(KeyCode::Return);
  EXPECT_TRUE(scene.menus->IsActive());
  Key(KeyCode::Tab);
  ASSERT_NE(Ringed(), nullptr);
  EXPECT_TRUE(Ringed()->IsDescendantOf(scene.menus->Owner()));
}

TEST_F(KeyboardEditing, DeleteDoesNothingWhileTheProgramRuns) {
  canvas->SetCurrent(wait);
  TabToCanvas();
  ASSERT_EQ(Ringed(), wait);
  // The ring is on the wait before the program starts, so Delete has a target and only the running
  // program can hold it back.
  scene.execution->Play();
  Step();
  Key(KeyCode::Delete);
  Step();
  EXPECT_FALSE(wait->IsDestroyRequested());
  EXPECT_EQ(Ringed(), wait);
}

TEST_F(KeyboardEditing, F5AndCtrlEnterRunEscapeStops) {
  struct Case {
    KeyCode key;
    KeyCode held;
    bool playing;
  };
  // The rows run in order on one program and each starts from the state the last one left. Plain
  // Return comes after an Escape, so a stopped program there shows that Return without Ctrl does
  // not start it.
  const Case cases[] = {
      {KeyCode::F5, KeyCode::None, true},        {KeyCode::Escape, KeyCode::None, false},
      {KeyCode::Return, KeyCode::LeftControl, true}, {KeyCode::Escape, KeyCode::None, false},
      {KeyCode::Return, KeyCode::None, false},
  };
  for (const Case& c : cases) {
    Key(c.key, c.held);
    EXPECT_EQ(scene.execution->IsPlaying(), c.playing) << static_cast<int>(c.key);
  }
  // Not while a menu is over the run bar.
  scene.menus->OpenContextMenu(Pyx_UI_ContextMenuManager::kBlockMenu, wait);
  Step();
  Key(KeyCode::F5);
  EXPECT_FALSE(scene.execution->IsPlaying());
}

} // namespace

namespace {

bool WithinHeight(const Rect& inner, const Rect& outer) {
  // Half a unit of slack at each edge absorbs rounding: an inner rect from -0.4 to 100.4 still
  // counts as within 0 to 100.
  return inner.y >= outer.y - 0.5f && inner.YMax() <= outer.YMax() + 0.5f;
}
bool Within(const Rect& inner, const Rect& outer) {
  return WithinHeight(inner, outer) && inner.x >= outer.x - 0.5f && inner.XMax() <= outer.XMax() + 0.5f;
}

Rect WorldRectOf(const SceneObject* object) {
  // The object must have a RectTransform, since the cast's result is used without a check.
  return dynamic_cast<const RectTransform*>(object->GetTransform())->WorldRect();
}

class KeyboardScrolling : public EditorFixture {
protected:
  KeyboardScrolling() : EditorFixture(Pyx_EditorScene::DefaultPages()) {}
  void Tab() { PressKey(*world, KeyCode::Tab); }
};

// A long page of the palette and a block far down the canvas: whatever the
// ring comes to is brought into sight.
TEST_F(KeyboardScrolling, WhatTheRingComesToIsScrolledIntoSight) {
  SceneObject* far = Place("Blocks/Wait", {900, -1200});
  Step(2);
  // Makes the far block the current one, so that Tab stops on it when it enters the canvas.
  scene.codeScroll->Owner()->GetComponent<Pyx_CanvasFocus>()->SetCurrent(far);
  SceneObject* paletteView = scene.palette->FindChild("PaletteViewport");
  int entries = 0;
  bool reachedCanvas = false;
  // Ends at the far block or after 40 presses. The limit has to cover the palette's entries and
  // any other stops before the canvas.
  for (int i = 0; i < 40 && !reachedCanvas; ++i) {
    Tab();
    Halvorn::HFocusNavigator* focus = Halvorn::HFocusNavigator::Instance();
    ASSERT_TRUE(focus && focus->RingShown());
    SceneObject* ringed = focus->Focused();
    if (ringed->GetComponent<Pyx_UI_SelectionBlock>()) {
      ++entries;
      // The palette scrolls up and down only; its widest blocks run past its edge.
      EXPECT_TRUE(WithinHeight(WorldRectOf(ringed), WorldRectOf(paletteView))) << ringed->Name();
    }
    if (ringed == far) {
      reachedCanvas = true;
      EXPECT_TRUE(Within(WorldRectOf(far), WorldRectOf(scene.codeScroll->Owner())));
    }
  }
  // Guards the test itself: with only a few entries in the palette, the height checks above could
  // pass without any scrolling.
  EXPECT_GT(entries, 8) << "the first page is longer than the palette";
  EXPECT_TRUE(reachedCanvas);
}

} // namespace
