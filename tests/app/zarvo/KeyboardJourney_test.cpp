// The whole game without the mouse: from zarvo's start a guest signs in,
// presses 시작, picks the stage card and the level, skips the story and
// builds each program with the keyboard alone (Tab to a palette block,
// Enter to put it under the canvas's block, the arrows to reach the inputs,
// digits to type into them, Delete for a block put by mistake), runs it
// with F5 or Ctrl+Enter and goes on from the clear popup by Tab and Enter.
// Levels 1-1 to 1-5 and 3-1 are cleared this way. Every key is a real SDL
// event through the desktop input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "engine/ui/InputField.h"
#include "JourneyFixture.h"
#include "screens/PupilKeys.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

class KeyboardJourney : public JourneyFixture {
protected:
  PupilKeys& Keys() { return keys.emplace(*world); }
  bool Shown(const Corvel::Ref<SceneObject>& object) const { return PupilHand::Shown(object); }

  static bool InPalette(const SceneObject& object) {
    return object.GetComponent<Pyx_UI_SelectionBlock>() != nullptr;
  }
  static bool OnCanvas(const SceneObject& object) {
    return Pyx_CanvasFocus::IsBlock(object) && object.IsDescendantOf(PupilHand::Editor().editor.env->Owner());
  }
  static bool HasOwnInput(const SceneObject& block) {
    const auto* field = block.GetComponentInChildren<Corvel::InputField>();
    return field && field->Owner()->Parent()->Parent()->Parent() == &block;
  }

  // Tab to the page's tab when the block's page is hidden, Enter, then Tab
  // to the block and Enter.
  void Put(const std::string& kind) {
    SceneObject* entry = PupilHand::PaletteEntry(kind);
    ASSERT_NE(entry, nullptr) << kind << " is not offered";
    if (!entry->ActiveInHierarchy()) {
      for (const auto& tab : PupilHand::Editor().editor.tabs) {
        auto* button = tab->Owner()->GetComponent<Pyx_UI_SelectionButton>();
        if (!button || !button->selectionPanel || button->selectionPanel->Owner() != entry->Parent()) continue;
        keys->TabTo([&](const SceneObject& o) { return &o == tab->Owner(); }, "the page of " + kind);
        keys->Enter();
      }
    }
    keys->TabTo([&](const SceneObject& o) { return InPalette(o) && o.Name() == kind; }, kind + " in the palette");
    keys->Enter();
  }
  // Tab onto the canvas: the ring comes to its block focused last.
  void ToCanvas() {
    keys->TabTo([](const SceneObject& o) { return OnCanvas(o) || Pyx_CanvasFocus::IsInside(o); }, "the canvas");
  }
  // Up until the ring is on the start block.
  void UpToStart() {
    for (int i = 0; i < 30 && PupilKeys::Ringed() != PupilHand::DefaultBlock(); ++i) keys->Press("Up");
    ASSERT_EQ(PupilKeys::Ringed(), PupilHand::DefaultBlock());
  }
  // From the start block down the program: each block with an input gets
  // the next value, typed after Right, ended with Enter, Left back out.
  void FillInputs(const std::vector<std::string>& values) {
    ToCanvas();
    UpToStart();
    std::size_t next = 0;
    for (int step = 0; step < 30 && next < values.size(); ++step) {
      SceneObject* before = PupilKeys::Ringed();
      keys->Press("Down");
      ASSERT_NE(PupilKeys::Ringed(), before) << "Down stopped with " << values.size() - next << " inputs to fill";
      SceneObject* block = PupilKeys::Ringed();
      if (!OnCanvas(*block) || !HasOwnInput(*block)) continue;
      keys->Press("Right");
      ASSERT_NE(PupilKeys::Ringed()->GetComponent<Corvel::InputField>(), nullptr);
      keys->Type(values[next++]);
      keys->Enter();
      keys->Press("Left");
      ASSERT_EQ(PupilKeys::Ringed(), block);
    }
    EXPECT_EQ(next, values.size());
  }
  void SkipStory() {
    ASSERT_TRUE(Shown(W()->Popup_Story.Story));
    keys->TabToNamed("Button_Skip");
    keys->Enter();
    ASSERT_FALSE(Shown(W()->Popup_Story.Story));
  }
  // Runs, waits for the clear popup, and checks it is a clear.
  void RunToTheClear(const std::string& how) {
    if (how == "F5") keys->Press("F5");
    else keys->Press("Return", "Left Ctrl");
    ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Running) << how << " did not run the program";
    Hand().RunToEnd();
    ASSERT_EQ(PupilHand::Game()->LastOutcome(), eLevelOutcome::Clear);
    Hand().StepSeconds(2.1f);
    ASSERT_TRUE(Shown(W()->Popup_Result.Root));
  }
  void ChooseInLobby(const std::string& button) {
    keys->TabToNamed(button);
    keys->Enter();
    Settle();
  }

  std::optional<PupilKeys> keys;
};

TEST_F(KeyboardJourney, AGuestClearsTheFirstStageAndTheSnowStagesFirstLevelWithoutTheMouse) {
  StartZarvo();
  Keys();
  keys->TabTo([&](const SceneObject& o) { return &o == Panel()->guestButton->Owner(); }, "the guest button");
  keys->Enter();
  Settle();
  ASSERT_FALSE(Panel()->Owner()->ActiveSelf());

  ChooseInLobby("StartButton");
  if (PupilHand::ShownPopup() == static_cast<int>(Popup::Stage)) ChooseInLobby("Stage1");
  ASSERT_EQ(PupilHand::ShownPopup(), static_cast<int>(Popup::Level));
  ChooseInLobby("Level1");
  Hand().WaitForLevel();
  ASSERT_TRUE(CurrentIs(ZvScene_MainGame::kSceneName));
  SkipStory();

  struct LevelPlan {
    int level;
    std::vector<std::string> blocks;
    std::vector<std::string> inputs;
    const char* run;
    std::vector<std::string> program;
  };
  const LevelPlan plans[] = {
      {1, {"MoveForward"}, {"6"}, "F5", {"MoveForward 6"}},
      {2, {"MoveForward", "TurnRight", "MoveForward"}, {"4", "5"}, "Ctrl+Enter",
       {"MoveForward 4", "TurnRight", "MoveForward 5"}},
      {3, {"MoveForward", "TurnLeft", "MoveForward"}, {"5", "5"}, "F5", {"MoveForward 5", "TurnLeft", "MoveForward 5"}},
      {4, {"MoveForward", "TurnRight", "MoveForward", "TurnLeft", "MoveForward", "TurnRight", "MoveForward", "TurnLeft",
           "MoveForward"},
       {"2", "3", "2", "3", "2"}, "F5",
       {"MoveForward 2", "TurnRight", "MoveForward 3", "TurnLeft", "MoveForward 2", "TurnRight", "MoveForward 3",
        "TurnLeft", "MoveForward 2"}},
      {5, {"TurnRight", "TurnRight", "MoveForward", "TurnLeft", "MoveForward"}, {"5", "6"}, "F5",
       {"TurnRight", "TurnRight", "MoveForward 5", "TurnLeft", "MoveForward 6"}},
  };
  for (const LevelPlan& plan : plans) {
    SCOPED_TRACE("level 1-" + std::to_string(plan.level));
    ASSERT_EQ(Data::GameLevel(), plan.level);
    for (const std::string& kind : plan.blocks) Put(kind);
    if (plan.level == 3) {
      // A block put by mistake, and Delete on it.
      Put("TurnRight");
      ToCanvas();
      ASSERT_EQ(PupilKeys::Ringed()->Name(), "TurnRight");
      keys->Press("Delete");
      Step();
    }
    FillInputs(plan.inputs);
    EXPECT_EQ(PupilHand::ProgramUnderStart(), plan.program);
    RunToTheClear(plan.run);
    keys->TabToNamed(plan.level < 5 ? "NextButton" : "CloseButton");
    keys->Enter();
    Hand().WaitForLevel();
  }

  // Back in the lobby after the stage's last level: the snow stage.
  ASSERT_TRUE(CurrentIs("ZvScene_Lobby"));
  ChooseInLobby("StartButton");
  ASSERT_EQ(PupilHand::ShownPopup(), static_cast<int>(Popup::Stage));
  ChooseInLobby("Stage3");
  ChooseInLobby("Level1");
  Hand().WaitForLevel();
  ASSERT_EQ(Data::Stage(), 3);
  SkipStory();
  // The repeat, then into its inside: Down from the repeat, and back to the
  // palette with Shift+Tab, which keeps the canvas's place.
  Put("Repeat");
  ToCanvas();
  ASSERT_EQ(PupilKeys::Ringed()->Name(), "Repeat");
  keys->Press("Down");
  ASSERT_TRUE(Pyx_CanvasFocus::IsInside(*PupilKeys::Ringed()));
  for (const char* kind : {"MoveForward", "TurnRight", "MoveForward", "TurnLeft"}) Put(kind);
  FillInputs({"4", "1", "1"});
  EXPECT_EQ(PupilHand::ProgramUnderStart(), (std::vector<std::string>{"Repeat 4"}));
  SceneObject* repeat = PupilHand::DefaultBlock()->GetChild(0)->GetChild(1)->GetChild(0);
  std::vector<std::string> inside;
  SceneObject* body = repeat->GetChild(0)->GetChild(1);
  for (int i = 0; i < body->ChildCount(); ++i) inside.push_back(body->GetChild(i)->Name());
  EXPECT_EQ(inside, (std::vector<std::string>{"MoveForward", "TurnRight", "MoveForward", "TurnLeft"}));
  RunToTheClear("F5");
}

} // namespace
