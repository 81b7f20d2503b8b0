// The editor demo built headless, stepped as the window steps it: the
// sample program's simulated pointer input builds the program it says.
#include <gtest/gtest.h>

#include "app/zarvo/EditorDemo.h"
#include "app/zarvo/EditorDemoScript.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoDemo;
using namespace ZarvoTest;

namespace {

class EditorDemoTest : public WorldFixture {
protected:
  EditorDemoTest() {
    Screen::SetSize(1280, 720);
    Input::Reset();
    RegisterEngineTypes();
    RegisterBlockTypes();
  }
  ~EditorDemoTest() override {
    Input::Reset();
    Screen::Reset();
  }
};

TEST_F(EditorDemoTest, TheSampleProgramIsBuiltByThePointer) {
  EditorDemo demo = EditorDemo::Build(true);
  Step(EditorDemoScript::FramesFor(4) + 2);
  SceneObject* trigger = demo.defaultBlock.Get();
  ASSERT_NE(trigger, nullptr);
  SceneObject* body = trigger->GetChild(0)->GetChild(1);
  ASSERT_EQ(body->ChildCount(), 2);
  EXPECT_EQ(body->GetChild(0)->Name(), "Repeat");
  EXPECT_EQ(body->GetChild(1)->Name(), "ChangeColor");
  SceneObject* repeatBody = body->GetChild(0)->GetChild(0)->GetChild(1);
  ASSERT_EQ(repeatBody->ChildCount(), 1);
  EXPECT_EQ(repeatBody->GetChild(0)->Name(), "SlideForward");
}

// The program built with the pointer runs when Play is clicked: ten slides
// of one unit forward, then the box turns red.
TEST_F(EditorDemoTest, PlayRunsTheBuiltProgramOnTheStagesBox) {
  EditorDemo demo = EditorDemo::Build(true);
  Step(EditorDemoScript::FramesFor(4) + 2);
  Vector2 play = demo.editor.playButton->Owner()->GetComponent<RectTransform>()->WorldRect().Center();
  Input::QueueMousePosition(play);
  Input::QueueMouseButton(MouseButton::Left, true);
  Step();
  Input::QueueMouseButton(MouseButton::Left, false);
  Step();
  Step(10 * 30 + 60);
  Vector3 at = demo.target->GetTransform()->Position();
  EXPECT_NEAR(at.z, 10, 0.01);
  EXPECT_NEAR(at.x, 0, 0.01);
  Color colour = demo.target->GetComponent<MeshRenderer>()->GetColor();
  EXPECT_GT(colour.r, colour.g + 0.5f);
  EXPECT_GT(colour.r, colour.b + 0.5f);
}

} // namespace
