// The palette: tabs over pages of block pictures; dragging a picture out
// makes the block it shows, which then drops like any other block.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/editor/Pyx_DragSelectionBlock.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionBlock.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds the editor with two palette pages and takes blocks out of them with the mouse. Entries
// are found by page and place, then dragged by the header like real blocks; what comes out is
// counted among the environment's children and, for a trigger, in the execution manager's list.
// Other tests look at the entries themselves: what a picture keeps of its block, which page a tab
// shows, and where an entry gets its sizes.
class Palette : public EditorFixture {
protected:
  // The tests rely on this order: Entry(0, 1) is Wait and Entry(1, 1) is IfElse.
  Palette()
      : EditorFixture({{"이벤트", {"Blocks/WhenPlayClicked", "Blocks/Wait"}},
                       {"연산", {"Blocks/Sum", "Blocks/IfElse"}}}) {
    Step(2);
  }

  SceneObject* Page(int index) const {
    return scene.selectionViewer->SelectionPanelsList()[static_cast<std::size_t>(index)]->Owner();
  }
  SceneObject* Entry(int page, int index) const { return Page(page)->GetChild(index); }
  std::vector<SceneObject*> BlocksOnCanvas() const {
    std::vector<SceneObject*> blocks;
    for (const auto& child : scene.env->Owner()->Children()) {
      // A block dropped on the palette counts as gone as soon as its destruction is asked for.
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) blocks.push_back(child.get());
    }
    return blocks;
  }
  ScrollView* PaletteScroll() const { return scene.palette->GetComponentInChildren<ScrollView>(); }
};

TEST_F(Palette, EntriesArePicturesThatOfferNoSpots) {
  SceneObject* entry = Entry(0, 1);
  EXPECT_EQ(entry->Name(), "Wait");
  EXPECT_NE(entry->GetComponent<Pyx_UI_SelectionBlock>(), nullptr);
  EXPECT_NE(entry->GetComponent<Pyx_DragSelectionBlock>(), nullptr);
  // Inactive children are searched too, so a block or spot merely switched off in the picture
  // would fail here.
  EXPECT_EQ(entry->GetComponentInChildren<I_Pyx_Block>(IncludeInactive::Yes), nullptr);
  EXPECT_EQ(entry->GetComponentInChildren<I_Pyx_Spot>(IncludeInactive::Yes), nullptr);
  EXPECT_EQ(entry->FindChild("OuterArea"), nullptr);
  EXPECT_GT(entry->GetComponent<RectTransform>()->Size().x, 150) << "as wide as its items make the block";
}

TEST_F(Palette, ABlockDraggedOutOfThePaletteLandsOnTheCanvas) {
  Vector2 grip = Corner(Entry(0, 1)) + kGrip;
  Carry(grip, {1000, 600});
  EXPECT_FALSE(PaletteScroll()->Enabled()) << "the palette holds still while a block is taken";
  Release({1000, 600});
  EXPECT_TRUE(PaletteScroll()->Enabled());
  std::vector<SceneObject*> blocks = BlocksOnCanvas();
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0]->Name(), "Wait");
  EXPECT_NE(Entry(0, 1)->Parent(), nullptr) << "the entry stays in the palette";
}

TEST_F(Palette, ABlockTakenAndDroppedBackOnThePaletteIsGone) {
  Vector2 grip = Corner(Entry(0, 1)) + kGrip;
  Carry(grip, {1000, 600});
  // The block has already been over the canvas, so this gives up a block that was taken out, not a
  // drag that never left the palette.
  MoveTo({1000, 600}, {200, 600});
  Release({200, 600});
  Step();
  EXPECT_TRUE(BlocksOnCanvas().empty());
  // A block still held under the dragged objects would not show among the canvas blocks.
  EXPECT_EQ(scene.dragDrop->DraggedObjects()->ChildCount(), 0);
}

TEST_F(Palette, ATriggerFromThePaletteIsRegisteredOnceForTheCanvasTarget) {
  DragAndDrop(Corner(Entry(0, 0)) + kGrip, {900, 900});
  std::vector<SceneObject*> blocks = BlocksOnCanvas();
  ASSERT_EQ(blocks.size(), 1u);
  auto* stack = blocks[0]->GetComponent<I_Pyx_BlocksStack>();
  ASSERT_EQ(scene.execution->BlocksStacksArray().size(), 1u);
  EXPECT_EQ(scene.execution->BlocksStacksArray()[0].Get(), stack);
  EXPECT_EQ(stack->TargetObject(), scene.env->TargetObject());
  Step();
  // Picking the trigger up again and dropping it elsewhere must not list its stack a second time.
  DropCornerAt(blocks[0], {1200, 800});
  EXPECT_EQ(scene.execution->BlocksStacksArray().size(), 1u);
}

TEST_F(Palette, ATabShowsItsPageAlone) {
  ASSERT_EQ(scene.tabs.size(), 2u);
  Vector2 second = scene.tabs[1]->Owner()->GetComponent<RectTransform>()->WorldRect().Center();
  Press(second);
  Release(second);
  EXPECT_FALSE(Page(0)->ActiveSelf());
  EXPECT_TRUE(Page(1)->ActiveSelf());
}

// The picture takes the template's sizes part by part, and only where the
// template has a part of the same name at the same place.
TEST_F(Palette, AnEntryTakesSizesOnlyFromPartsTheTemplateHasToo) {
  SceneObject* ifElse = Entry(1, 1);
  SceneObject* secondHeader = ifElse->GetChild(1)->GetChild(0);
  Vector2 before = secondHeader->GetComponent<RectTransform>()->Size();
  SceneObject* copy = Template::FromObject(*ifElse).Instantiate(Page(1));
  // Swapped before the copy runs a frame, so it looks for its sizes in Wait. Its second header has
  // no counterpart there and must keep the size it was copied with.
  copy->GetComponent<Pyx_UI_SelectionBlock>()->blockTemplate = "Blocks/Wait";
  Step(2);
  EXPECT_EQ(copy->GetChild(1)->GetChild(0)->GetComponent<RectTransform>()->Size(), before);
}

} // namespace
