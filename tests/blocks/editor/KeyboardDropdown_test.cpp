// A block's dropdown input from the keyboard: Enter or Space opens its
// list with the ring on the chosen item, Up and Down walk the items, Enter
// or Space picks one as a click would (one undo step), Escape closes the
// list unchanged; the ring then stands on the input again. Nothing opens
// while the program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "framework/focus/HFocusNavigator.h"
#include "support/KeyPress.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class KeyboardDropdown : public EditorFixture {
protected:
  // A start block holding a colour change, its dropdown on the first colour,
  // and a wait, so that a run lasts.
  KeyboardDropdown() : EditorFixture({{"이벤트", {"Blocks/WhenPlayClicked", "Blocks/ChangeColor", "Blocks/Wait"}}}) {
    start = Place("Blocks/WhenPlayClicked", {600, 1000});
    Pyx_ProgramBuilder program(*scene.env, *scene.execution);
    colour = program.AddBlock("Blocks/ChangeColor", start);
    program.AddBlock("Blocks/Wait", start);
    Step();
    program.Drop();
    Step(2);
    scene.history->Clear();
    dropdown = colour->GetComponentInChildren<Dropdown>();
  }

  void Key(KeyCode key, KeyCode held = KeyCode::None) { PressKey(*world, key, held); }
  static SceneObject* Ringed() {
    Halvorn::HFocusNavigator* focus = Halvorn::HFocusNavigator::Instance();
    return focus && focus->RingShown() ? focus->Focused() : nullptr;
  }
  // Tab onto the canvas, Down to the colour block, Right into its dropdown.
  void RingOnTheDropdown() {
    scene.codeScroll->Owner()->GetComponent<Pyx_CanvasFocus>()->SetCurrent(start);
    for (int i = 0; i < 20 && !(Ringed() && Ringed()->IsDescendantOf(scene.env->Owner())); ++i) Key(KeyCode::Tab);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Ringed(), colour);
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Ringed(), dropdown->Owner());
  }
  // The item of the open list the ring is on; -1 when it is on none.
  int RingedItem() const {
    const std::vector<Toggle*> items = dropdown->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]->Owner() == Ringed()) return static_cast<int>(i);
    }
    return -1;
  }

  SceneObject* start = nullptr;
  SceneObject* colour = nullptr;
  Dropdown* dropdown = nullptr;
};

TEST_F(KeyboardDropdown, TheListOpensWalksAndPicksOrClosesFromTheKeys) {
  ASSERT_NE(dropdown, nullptr);
  ASSERT_GE(dropdown->Options().size(), 3u);
  const int last = static_cast<int>(dropdown->Options().size()) - 1;
  struct Case {
    const char* situation;
    int startsOn;
    KeyCode open;
    std::vector<KeyCode> walk;
    int ringedAfterWalk;
    KeyCode close;
    int value;
  };
  const KeyCode down = KeyCode::DownArrow;
  const KeyCode up = KeyCode::UpArrow;
  const Case cases[] = {
      {"Enter, two down, Enter picks the third", 0, KeyCode::Return, {down, down}, 2, KeyCode::Return, 2},
      {"Space opens and Space picks", 0, KeyCode::Space, {down}, 1, KeyCode::Space, 1},
      {"Escape closes with no change", 0, KeyCode::Return, {down, down}, 2, KeyCode::Escape, 0},
      {"the ring starts on the chosen item and goes up", 2, KeyCode::Return, {up}, 1, KeyCode::Return, 1},
      {"Up on the first item stays", 0, KeyCode::Return, {up}, 0, KeyCode::Return, 0},
      {"Down past the last item stays on it", 0, KeyCode::Return, std::vector<KeyCode>(12, down), last,
       KeyCode::Return, last},
      {"Enter on the chosen item keeps it", 1, KeyCode::Return, {}, 1, KeyCode::Return, 1},
  };
  RingOnTheDropdown();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    dropdown->SetValue(c.startsOn);
    Step();
    scene.history->Clear();
    Key(c.open);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(RingedItem(), c.startsOn);
    for (KeyCode key : c.walk) Key(key);
    EXPECT_EQ(RingedItem(), c.ringedAfterWalk);
    Key(c.close);
    Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), c.value);
    EXPECT_EQ(Ringed(), dropdown->Owner());
    EXPECT_EQ(scene.history->UndoSteps(), c.value == c.startsOn ? 0 : 1);
  }
}

TEST_F(KeyboardDropdown, APickIsOneUndoStepAndTheBlockReadsIt) {
  RingOnTheDropdown();
  for (KeyCode key : {KeyCode::Return, KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::Return}) {
    Key(key);
  }
  Step();
  ASSERT_EQ(dropdown->Value(), 3);
  auto* input = colour->GetComponentInChildren<I_Pyx_BlockSectionHeaderInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->StringValue(), dropdown->Options()[3].text);
  EXPECT_EQ(scene.history->UndoSteps(), 1);
  // Undo loads the program again, as new blocks.
  Key(KeyCode::Z, KeyCode::LeftControl);
  Step();
  std::vector<int> values;
  for (auto* shown : scene.env->Owner()->GetComponentsInChildren<Dropdown>()) {
    if (!shown->Owner()->IsDestroyRequested()) values.push_back(shown->Value());
  }
  EXPECT_EQ(values, std::vector<int>{0});
}

TEST_F(KeyboardDropdown, TheListDoesNotOpenWhileTheProgramRuns) {
  RingOnTheDropdown();
  scene.execution->Play();
  Step();
  ASSERT_TRUE(scene.execution->IsPlaying());
  for (KeyCode key : {KeyCode::Return, KeyCode::Space}) {
    Key(key);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Ringed(), dropdown->Owner());
  }
  scene.execution->Stop();
  Step();
  Key(KeyCode::Return);
  EXPECT_TRUE(dropdown->IsExpanded());
  Key(KeyCode::Escape);
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(KeyboardDropdown, ItemsOfAListOpenedByThePointerAreNoInputsOfTheBlock) {
  RingOnTheDropdown();
  dropdown->Show();
  Step();
  ASSERT_TRUE(dropdown->IsExpanded());
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Ringed(), dropdown->Owner());
  dropdown->Hide();
}

} // namespace
