// Blocks moved with the pointer, as a pupil moves them: pressed on their
// header, carried, released. Where the ghost block shows the landing place
// while carrying is where the block lands.
#include <gtest/gtest.h>

#include <functional>

#include "EditorFixture.h"
#include "blocks/editor/Pyx_BlockSpots.h"
#include "blocks/editor/Pyx_DragOperation.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/World.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

constexpr Vector2 kTriggerAt{600, 1000};
constexpr Vector2 kLooseAt{1150, 600};

class DragDrop : public EditorFixture {
protected:
  DragDrop() {
    trigger = Place("Blocks/WhenPlayClicked", kTriggerAt);
    loose = Place("Blocks/Wait", kLooseAt);
    Step(2);
  }

  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }
  Vector2 BodyPivot() const { return Corner(BodyOf(trigger)); }
  SceneObject* EnvObject() const { return scene.env->Owner(); }
  SceneObject* GhostParent() const { return scene.ghost->Parent(); }

  SceneObject* trigger = nullptr;
  SceneObject* loose = nullptr;
};

TEST_F(DragDrop, ABlockDroppedNearABodyBecomesItsFirstBlockWhereTheGhostShowed) {
  Carry(Corner(loose) + kGrip, BodyPivot() + Vector2{25, -10} + kGrip);
  ASSERT_TRUE(scene.ghost->ActiveSelf());
  EXPECT_EQ(GhostParent(), BodyOf(trigger));
  EXPECT_EQ(scene.ghost->GetSiblingIndex(), 0);
  Release(Corner(loose) + kGrip);
  EXPECT_EQ(loose->Parent(), BodyOf(trigger));
  EXPECT_EQ(loose->GetSiblingIndex(), 0);
  EXPECT_EQ(GhostParent(), nullptr) << "the ghost leaves at every release";
}

TEST_F(DragDrop, ABlockDroppedBelowANestedBlockFollowsIt) {
  SceneObject* first = Place("Blocks/Wait", {1150, 300});
  Step();
  DropCornerAt(first, BodyPivot());
  ASSERT_EQ(first->Parent(), BodyOf(trigger));
  Step(2);  // the body grows around its block
  Vector2 below = Corner(first->GetChild(first->ChildCount() - 1));
  Carry(Corner(loose) + kGrip, below + Vector2{5, -5} + kGrip);
  EXPECT_EQ(GhostParent(), BodyOf(trigger));
  EXPECT_EQ(scene.ghost->GetSiblingIndex(), 1);
  Release(Corner(loose) + kGrip);
  EXPECT_EQ(loose->Parent(), BodyOf(trigger));
  EXPECT_EQ(loose->GetSiblingIndex(), 1);
  EXPECT_EQ(first->GetSiblingIndex(), 0);
}

// With the ghost first in a body, moving it below the first block must put
// it between that block and the next one, not one place lower.
TEST_F(DragDrop, TheGhostMovingDownInItsBodyLandsRightBelowTheBlock) {
  SceneObject* a = Place("Blocks/Wait", {1150, 300});
  SceneObject* b = Place("Blocks/Wait", {1150, 450});
  Step();
  DropCornerAt(b, BodyPivot());
  DropCornerAt(a, BodyPivot());
  ASSERT_EQ(a->GetSiblingIndex(), 0);
  ASSERT_EQ(b->GetSiblingIndex(), 1);
  Step(2);
  Vector2 grip = Corner(loose) + kGrip;
  Carry(grip, BodyPivot() + kGrip);
  ASSERT_EQ(scene.ghost->GetSiblingIndex(), 0);
  Vector2 belowA = Corner(a->GetChild(a->ChildCount() - 1));
  MoveTo(BodyPivot() + kGrip, belowA + kGrip, 1);
  EXPECT_EQ(scene.ghost->GetSiblingIndex(), 1);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  Release(belowA + kGrip);
  EXPECT_EQ(a->GetSiblingIndex(), 0);
  EXPECT_EQ(loose->GetSiblingIndex(), 1);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST_F(DragDrop, SnappingReachesFortyUnitsAndNoFarther) {
  struct Case {
    float distance;
    bool snaps;
  };
  for (Case c : {Case{39, true}, Case{40, true}, Case{41, false}}) {
    SCOPED_TRACE(c.distance);
    SceneObject* block = Place("Blocks/Wait", kLooseAt);
    Step();
    DropCornerAt(block, BodyPivot() + Vector2{c.distance, 0});
    EXPECT_EQ(block->Parent() == BodyOf(trigger), c.snaps);
    if (!c.snaps) {
      EXPECT_EQ(block->Parent(), EnvObject()) << "it stays free on the canvas";
    }
    block->GetWorld().Destroy(block);
    Step();
  }
}

TEST_F(DragDrop, OfTwoSpotsAtTheSameDistanceTheOneListedFirstWins) {
  SceneObject* second = Place("Blocks/WhenPlayClicked", kTriggerAt + Vector2{60, 0});
  Step(2);
  DropCornerAt(loose, BodyPivot() + Vector2{30, 0});
  EXPECT_EQ(loose->Parent(), BodyOf(trigger));
  EXPECT_EQ(BodyOf(second)->ChildCount(), 0);
}

TEST_F(DragDrop, AFreeBlockOffersNoPlaceBelowIt) {
  SceneObject* other = Place("Blocks/Wait", {900, 500});
  Step(2);
  Vector2 below = Corner(other->GetChild(other->ChildCount() - 1));
  DropCornerAt(loose, below + Vector2{2, -2});
  EXPECT_EQ(loose->Parent(), EnvObject());
  EXPECT_EQ(other->Parent(), EnvObject());
}

TEST_F(DragDrop, ABlockDroppedAwayFromTheCanvasIsDeleted) {
  struct Case {
    const char* where;
    Vector2 corner;
  };
  for (Case c : {Case{"over the palette", {100, 700}}, Case{"over the run buttons", {900, 60}}}) {
    SCOPED_TRACE(c.where);
    SceneObject* block = Place("Blocks/Wait", kLooseAt);
    Step();
    Ref<SceneObject> ref(block);
    DropCornerAt(block, c.corner);
    Step();
    EXPECT_FALSE(ref) << "destroyed by the end of the frame";
  }
}

// Deleted by the drop itself: it must not run once more before the frame
// ends, nor stay listed with the execution manager.
TEST_F(DragDrop, ATriggerDroppedOverThePaletteLeavesTheExecutionManagerAtOnce) {
  ASSERT_EQ(scene.execution->BlocksStacksArray().size(), 1u);
  Carry(Corner(trigger) + kGrip, Vector2{150, 600} + kGrip);
  Input::QueueMousePosition(Vector2{150, 600} + kGrip);
  Input::QueueMouseButton(MouseButton::Left, false);
  world->Step();
  EXPECT_TRUE(scene.execution->BlocksStacksArray().empty());
}

TEST_F(DragDrop, AnOperationFillsAnInputAndGivesItBackWhenDraggedOut) {
  SceneObject* sum = Place("Blocks/Sum", {1150, 300});
  DropCornerAt(loose, BodyPivot());
  Step(2);
  SceneObject* header = loose->GetChild(0)->GetChild(0);
  SceneObject* input = header->GetChild(0);
  ASSERT_NE(input->GetComponent<Pyx_SpotBlockInput>(), nullptr);
  DropCornerAt(sum, Corner(input) + Vector2{10, -5});
  EXPECT_EQ(sum->Parent(), header);
  EXPECT_EQ(sum->GetSiblingIndex(), 0);
  EXPECT_FALSE(input->ActiveSelf());

  Step(2);
  DragAndDrop(Corner(sum) + kGrip, Vector2{1250, 300} + kGrip);
  EXPECT_EQ(sum->Parent(), EnvObject());
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_EQ(input->GetSiblingIndex(), 0);
}

// Put in place by a loaded program or a copy, not by a drop: dragged out,
// it must still give its input back.
TEST_F(DragDrop, AnOperationPlacedWithoutADropGivesItsInputBackToo) {
  SceneObject* sum = Place("Blocks/Sum", {1150, 300});
  Step(2);
  SceneObject* header = loose->GetChild(0)->GetChild(0);
  SceneObject* input = header->GetChild(0);
  ASSERT_TRUE(Pyx_BlockUtils::PutOperationIntoInput(sum, input->GetComponent<I_Pyx_BlockSectionHeaderInput>()));
  Step(2);
  DragAndDrop(Corner(sum) + kGrip, Vector2{1250, 300} + kGrip);
  EXPECT_EQ(sum->Parent(), EnvObject());
  EXPECT_TRUE(input->ActiveSelf());
  EXPECT_EQ(input->GetSiblingIndex(), 0);
}

TEST_F(DragDrop, AnOperationNeverFillsItsOwnInputs) {
  SceneObject* sum = Place("Blocks/Sum", {1150, 300});
  Step(2);
  SceneObject* ownInput = sum->GetChild(0)->GetChild(0)->GetChild(0);
  Vector2 offset = Corner(ownInput) - Corner(sum);
  // Moved by exactly its own input's offset: the input would be under the corner.
  DropCornerAt(sum, Corner(sum) + offset);
  EXPECT_EQ(sum->Parent(), EnvObject());
  EXPECT_TRUE(ownInput->ActiveSelf());
}

// The press comes with the pointer's jump to the block (a finger landing
// there): that is no drag either.
TEST_F(DragDrop, AClickRaisesTheDropEventButPlaysNoDropSound) {
  int heard = 0;
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, [&heard] { ++heard; });
  Press(Corner(loose) + kGrip);
  Release(Corner(loose) + kGrip);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(sound->Owner()->GetComponents<AudioSource>().back()->OneShots().empty());
  DropCornerAt(loose, Vector2{1250, 700});
  ASSERT_EQ(sound->Owner()->GetComponents<AudioSource>().back()->OneShots().size(), 1u);
  EXPECT_EQ(sound->Owner()->GetComponents<AudioSource>().back()->OneShots()[0].clip->Name(), "CodingBlockDown");
}

// Down and up within one frame: nothing may stay pressed, or the next drag
// on empty canvas would carry this block.
TEST_F(DragDrop, APressAndReleaseInOneFrameLeavesNoDragBehind) {
  Vector2 grip = Corner(loose) + kGrip;
  Input::QueueMousePosition(grip);
  Input::QueueMouseButton(MouseButton::Left, true);
  Input::QueueMouseButton(MouseButton::Left, false);
  Step(2);  // the press, then its release held over to the next frame
  EXPECT_EQ(Editor()->CurrentDrag(), nullptr);
  Vector2 before = Corner(loose);
  DragAndDrop({1700, 400}, {1750, 300});
  EXPECT_EQ(Corner(loose), before);
  EXPECT_EQ(loose->Parent(), EnvObject());
}

TEST_F(DragDrop, APlainClickOnANestedBlockLeavesItInItsStack) {
  DropCornerAt(loose, BodyPivot());
  ASSERT_EQ(loose->Parent(), BodyOf(trigger));
  Step(2);
  Press(Corner(loose) + kGrip);
  Release(Corner(loose) + kGrip);
  Step();
  EXPECT_EQ(loose->Parent(), BodyOf(trigger));
}

TEST_F(DragDrop, ABlockCarriedBackOverTheCanvasStaysWhereItWasLeft) {
  DropCornerAt(loose, {1000, 500});
  EXPECT_EQ(loose->Parent(), EnvObject());
  EXPECT_EQ(Corner(loose), (Vector2{1000, 500}));
}

// The landing place shows while the carried block is near the spot it
// would take, goes when the block is carried off, and is gone after the
// drop: the ghost for a statement block, the input's outline for an
// operation.
TEST_F(DragDrop, ThePreviewShowsForTheSpotInReachAndGoesWhenCarriedOffOrDropped) {
  DropCornerAt(loose, BodyPivot());
  Step(2);
  SceneObject* input = loose->GetChild(0)->GetChild(0)->GetChild(0);
  Outline* outline = input->GetComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  struct Case {
    const char* what;
    const char* kind;
    std::function<Vector2()> target;  // found anew: each drop moves the blocks
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"a statement block near the body", "Blocks/Wait", [&] { return BodyPivot(); },
       [&] { return scene.ghost->ActiveSelf() && GhostParent() == BodyOf(trigger); }},
      {"an operation near an input", "Blocks/Sum", [&] { return Corner(input); },
       [&] { return outline->Enabled(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* block = Place(c.kind, {1300, 250});
    Step(2);
    const Vector2 grip = Corner(block) + kGrip;
    const Vector2 near = c.target() + Vector2{20, -5} + kGrip;
    const Vector2 away = Vector2{1600, 250} + kGrip;
    EXPECT_FALSE(c.shown());
    Carry(grip, near);
    EXPECT_TRUE(c.shown());
    MoveTo(near, away, 2);
    EXPECT_FALSE(c.shown()) << "carried out of reach";
    MoveTo(away, near, 2);
    EXPECT_TRUE(c.shown());
    Release(near);
    EXPECT_FALSE(c.shown()) << "dropped";
    EXPECT_NE(block->Parent(), EnvObject()) << "it landed where the preview showed";
  }
}

// A body spot with no block and no drag handler above it (a drop zone of
// the scene's own) is a target like any other.
TEST_F(DragDrop, ASpotWithNoDragHandlerAboveItIsStillATarget) {
  SceneObject* zone = RectTransform::Create("DropZone", EnvObject())->Owner();
  zone->GetComponent<RectTransform>()->SetPivot({0, 1});
  zone->GetTransform()->SetPosition({900, 300, 0});
  zone->AddComponent<Pyx_SpotBlockBody>();
  Step();
  DropCornerAt(loose, {910, 300});
  EXPECT_EQ(loose->Parent(), zone);
}

// The editor may go before the blocks do (a scene being torn down): what
// still refers to it must find it gone, not touch it.
TEST_F(DragDrop, BlocksOutliveTheEditorSafely) {
  DropCornerAt(loose, BodyPivot());
  Ref<SceneObject> nested(loose);
  world->DestroyImmediate(Editor()->Owner());
  EXPECT_EQ(Pyx_DragDropManager::instance.Get(), nullptr);
  world->Destroy(trigger);
  Step();
  Press({900, 500});
  Release({900, 500});
  EXPECT_FALSE(nested);
}

} // namespace
