// The triggers that start stacks: Play, a held keyboard key, a held button
// of the on-screen pad.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/control/Pyx_Ins_WhenKeyPressed.h"
#include "blocks/control/Pyx_KeyDropdown.h"
#include "blocks/control/Pyx_VirtualJoystick.h"
#include "blocks/control/Pyx_VirtualJoystickButton.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace ZarvoTest;
using Corvel::Input;
using Corvel::KeyCode;
using Corvel::SceneObject;

namespace {

class Triggers : public BlocksFixture {
protected:
  // The key or pad choice is input 0 of section 0 in the trigger block, and its dropdown sits on
  // the same object as that input.
  static Corvel::Dropdown* DropdownOf(SceneObject* block) {
    return Pyx_ProgramBuilder::InputOf(block, 0, 0)->Transform()->Owner()->GetComponent<Corvel::Dropdown>();
  }
  // Counts over the whole test so far, not since the last step. An unchanged number after more
  // frames therefore means that nothing ran in them.
  int Runs(const std::string& name) {
    int n = 0;
    for (const auto& run : ProbeRuns()) n += run.name == name ? 1 : 0;
    return n;
  }
};

} // namespace

TEST_F(Triggers, KeyDropdownListsEveryKeyInTheEnginesOrderWithAChosen) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenKeyPressed");
  Finish();

  // Built from the engine's own key list, so a key added there is expected here as well, in its
  // place.
  std::vector<std::string> expected;
  for (KeyCode key : Corvel::AllKeys()) expected.emplace_back(Corvel::KeyName(key));
  Corvel::Dropdown* dropdown = DropdownOf(trigger);
  EXPECT_EQ(dropdown->OptionTexts(), expected);
  EXPECT_EQ(dropdown->SelectedText(), "A");
  EXPECT_EQ(trigger->GetComponent<Pyx_Ins_WhenKeyPressed>()->Key(), KeyCode::A);
}

// The trigger starts its stack anew only after the current run has ended, which makes two frames
// per round with one probe in it: six frames, three runs.
TEST_F(Triggers, KeyTriggerRestartsItsStackAsLongAsTheKeyIsHeld) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenKeyPressed");
  Probe("Body", trigger);
  Finish();

  Step(3);
  EXPECT_EQ(Runs("Body"), 0);
  // A queued key stays down until its release is queued, so one call holds it over all the steps
  // that follow.
  Input::QueueKey(KeyCode::A, true);
  Step(6); // run, end, run, end, run, end
  EXPECT_EQ(Runs("Body"), 3);
  Input::QueueKey(KeyCode::A, false);
  Step(4);
  EXPECT_EQ(Runs("Body"), 3);
  EXPECT_FALSE(trigger->GetComponent<Pyx_BlocksStack>()->IsActive());
}

// The slow probe is recorded three times in one run, and the key goes up after two frames, in the
// middle of it. Three Slow and one After show that the run was neither cut short nor started
// again.
TEST_F(Triggers, ReleasedKeyLetsTheCurrentRunFinish) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenKeyPressed");
  SlowProbe("Slow", trigger);
  Probe("After", trigger);
  Finish();

  Input::QueueKey(KeyCode::A, true);
  Step(2);
  Input::QueueKey(KeyCode::A, false);
  Step(6);
  EXPECT_EQ(Runs("Slow"), 3);
  EXPECT_EQ(Runs("After"), 1);
  EXPECT_FALSE(program->Execution()->IsPlaying());
}

TEST_F(Triggers, ChosenKeyIsTheOneThatCounts) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenKeyPressed");
  Probe("Body", trigger);
  Finish();
  ASSERT_TRUE(program->SetInput(trigger, 0, 0, "Space"));
  EXPECT_EQ(trigger->GetComponent<Pyx_Ins_WhenKeyPressed>()->Key(), KeyCode::Space);

  // A stays held while Space goes down, so this also shows that another held key doesn't keep the
  // chosen one from starting the stack.
  Input::QueueKey(KeyCode::A, true);
  Step(2);
  EXPECT_EQ(Runs("Body"), 0);
  Input::QueueKey(KeyCode::Space, true);
  Step(1);
  EXPECT_EQ(Runs("Body"), 1);
}

TEST_F(Triggers, KeyNameThatNamesNoKeyFallsBackToA) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenKeyPressed");
  Finish();
  // Moves the choice away from A first, so that the A found below comes from the fallback and not
  // from the starting value.
  program->SetInput(trigger, 0, 0, "Space");
  Corvel::Dropdown* dropdown = DropdownOf(trigger);
  dropdown->SetOptionTexts({"Backspace", "Tab", "Return", "Escape", "Space", "NoSuchKey"});
  // Index 5 is "NoSuchKey", an option the dropdown can show but which names no key.
  dropdown->SetValue(5);
  EXPECT_EQ(trigger->GetComponent<Pyx_Ins_WhenKeyPressed>()->Key(), KeyCode::A);

  // Names are compared exactly: a small "a" and an "A" behind a blank are not the key's name, and
  // they give A only through the fallback.
  for (const char* name : {"", "a", "Keypad10", " A"}) {
    EXPECT_EQ(Pyx_KeyDropdown::ParseKey(name), KeyCode::A) << '"' << name << '"';
  }
  EXPECT_EQ(Pyx_KeyDropdown::ParseKey("LeftArrow"), KeyCode::LeftArrow);
}

TEST_F(Triggers, HeldPadButtonKeepsRestartingItsStack) {
  SceneObject* pad = Corvel::Resources::InstantiateTemplate("Blocks/UI/VirtualJoystick", program->Root());
  ASSERT_NE(pad, nullptr);
  SceneObject* trigger = program->AddBlock("Blocks/WhenJoystickKeyPressed");
  Probe("Body", trigger);
  Finish();
  ASSERT_TRUE(program->SetInput(trigger, 0, 0, "왼쪽"));

  // The pad's buttons are found by index, and 2 is Left. It has to be the button that the
  // trigger's option chosen above stands for.
  Pyx_VirtualJoystickButton* left = Pyx_VirtualJoystick::instance->keys[2].Get();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->Owner()->Name(), "Left");
  Corvel::PointerEventData press;
  left->OnPointerDown(press);
  EXPECT_TRUE(left->isPressed);
  // Two frames per round, as with a held key: four frames give two runs.
  Step(4);
  EXPECT_EQ(Runs("Body"), 2);
  left->OnPointerUp(press);
  Step(4);
  EXPECT_EQ(Runs("Body"), 2);
  EXPECT_FALSE(program->Execution()->IsPlaying());
}

TEST_F(Triggers, PadHoldsAtMostSixButtonsInChildOrder) {
  SceneObject* pad = Corvel::Resources::InstantiateTemplate("Blocks/UI/VirtualJoystick", program->Root());
  ASSERT_NE(pad, nullptr);
  Pyx_VirtualJoystick* joystick = pad->GetComponent<Pyx_VirtualJoystick>();
  std::vector<std::string> names;
  // An empty slot would show as "-", so the comparison below also proves that all six are filled.
  for (const auto& key : joystick->keys) names.push_back(key ? key->Owner()->Name() : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"Up", "Down", "Left", "Right", "Button1", "Button2"}));
  // Valid indices are 0 to 5; one outside on either side counts as not pressed instead of reaching
  // past the list.
  EXPECT_FALSE(joystick->IsPressed(-1));
  EXPECT_FALSE(joystick->IsPressed(6));
}

// Unlike a held key, Play is a single event: five frames would be enough for a second round, yet
// there is one run. Pressing it again after that run has ended starts the stack once more.
TEST_F(Triggers, PlayTriggerStartsOncePerPress) {
  SceneObject* trigger = program->AddBlock("Blocks/WhenPlayClicked");
  Probe("Body", trigger);
  Finish();
  Step(3);
  EXPECT_EQ(Runs("Body"), 0);
  Play();
  Step(5);
  EXPECT_EQ(Runs("Body"), 1);
  Play();
  Step(5);
  EXPECT_EQ(Runs("Body"), 2);
}
