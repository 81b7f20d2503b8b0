// A run of 6-4's reference held after its third step, drawn in a real
// offscreen window: the orange mark stands beside the block whose turn is
// next, the variable's value shows beside its blocks and its row on the
// palette's variables page,
// and the If-else shows its last answer in words on a coloured pill. The
// PNG is kept in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_UI_LiveValues.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvRunPace.h"
#include "game/scene/ZvScene_MainGame.h"
#include "screens/window/MainGameShotFixture.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

using namespace Corvel;
using namespace ZarvoTest;
using namespace Halvorn::Zarvo;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSteps = 3;

bool IsOrange(Rgb c) { return c.r > 0.85 && c.g > 0.45 && c.g < 0.75 && c.b < 0.35; }
bool IsYellow(Rgb c) { return c.r > 0.85 && c.g > 0.75 && c.b < 0.5; }
bool IsPaleRedOrGreen(Rgb c) { return (c.g > c.r + 0.2 && c.g > c.b + 0.2) || (c.r > c.g + 0.2 && c.r > c.b + 0.2); }

class HeldRunScreenshotTest : public MainGameShotFixture {
protected:
  int Draw() {
    png = ScreenshotFile("main_game_held_step.png");
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    if (!OpenLevel(6, 4)) return -2;
    ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
    const ZvMainGameLayout* layout = ZvMainGameLayout::Current();
    if (!scene || !layout) return -3;
    const auto program = std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / "Level06-04.Pyx";
    if (!ZvMainGameRun::LoadProgram(*scene, program).ok) return -4;
    world->StepFrames(2);
    // The file puts its start block up and left of the canvas; the pupil
    // drags it into view.
    SceneObject* start = FirstNamed(scene->BlockEngine.ProgrammingEnv->Owner(), "WhenPlayClicked");
    const Rect view = layout->editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
    if (!start) return -6;
    start->GetTransform()->SetPosition({view.x + 140, view.YMax() - 30, 0});
    world->StepFrames(2);
    for (int step = 0; step < kSteps; ++step) {
      layout->stepButton->onClick.Invoke();
      world->StepFrames(1);
      for (int i = 0; i < 1200 && !layout->pace->IsHeld(); ++i) world->StepFrames(1);
      if (!layout->pace->IsHeld()) return -5;
    }
    // The variables page of the palette, with the counter's row.
    for (const auto& tab : layout->editor.tabs) {
      const Text* words = tab->Owner()->GetComponentInChildren<Text>();
      if (words && words->GetText() == "변수") tab->onClick.Invoke();
    }
    world->StepFrames(2);
    const int status = app.Run(*world);
    row = RectNamed(layout->editor.palette.Get(), "LiveValue");
    mark = RectNamed(layout->editor.codeScroll->Owner(), "NextBlockMark");
    answer = RectNamed(layout->editor.codeScroll->Owner(), "Live IfElse");
    value = RectNamed(layout->editor.codeScroll->Owner(), "Live SetVariable");
    next = layout->pace->NextBlock() ? layout->pace->NextBlock()->Name() : "";
    answerWords = layout->liveValues->WordsBeside(*FirstNamed(scene->BlockEngine.ProgrammingEnv->Owner(), "IfElse"));
    return status;
  }
  static SceneObject* FirstNamed(SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (const auto& child : root->Children()) {
      if (SceneObject* found = FirstNamed(child.get(), name)) return found;
    }
    return nullptr;
  }
  static Rect RectNamed(SceneObject* root, const std::string& name) {
    const SceneObject* found = FirstNamed(root, name);
    const auto* rect = found && found->ActiveInHierarchy() ? found->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->WorldRect() : Rect{};
  }
  // The pill's paint just inside its left end, clear of its words.
  static Vector2 Paint(const Rect& pill) { return {pill.x + 3, pill.Center().y}; }

  std::string png, next, answerWords;
  Rect mark, answer, value, row;
};

TEST_F(HeldRunScreenshotTest, TheNextBlockIsMarkedAndTheValuesAndTheAnswerShow) {
  ASSERT_EQ(Draw(), 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  // A move, a turn and a move done, onto the first egg: its rescue waits.
  EXPECT_EQ(next, "Rescue");
  EXPECT_EQ(answerWords, Pyx_UI_LiveValues::kFalseWord);
  ASSERT_TRUE(mark.width > 0 && picture.Inside(Paint(mark))) << "the mark is shown";
  EXPECT_TRUE(IsOrange(picture.At(Paint(mark)))) << "see " << png;
  ASSERT_TRUE(answer.width > 0 && picture.Inside(Paint(answer))) << "the answer is shown";
  EXPECT_TRUE(IsPaleRedOrGreen(picture.At(Paint(answer)))) << "see " << png;
  ASSERT_TRUE(value.width > 0 && picture.Inside(Paint(value))) << "the value is shown";
  EXPECT_TRUE(IsYellow(picture.At(Paint(value)))) << "see " << png;
  ASSERT_TRUE(row.width > 0 && picture.Inside(Paint(row))) << "the row's value is shown";
  EXPECT_TRUE(IsYellow(picture.At(Paint(row)))) << "see " << png;
}

} // namespace
