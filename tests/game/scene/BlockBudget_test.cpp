// A level's budget of blocks in the real main-game scene, driven by the
// pointer: the palette counts the blocks left ("남은 블록 N개"), a block
// taken past the budget is not made and the count says why, taking one out
// lets the next one in, and a level without a budget shows no count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "game/scene/ZvBlockBudgetLabel.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class BlockBudget : public MainGameFixture {
protected:
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }

  ZvBlockBudgetLabel* Label() const {
    Transform* found = Layout().editor.selectionViewer->Owner()->GetTransform()->Find(ZvBlockBudgetLabel::kObjectName);
    return found ? found->Owner()->GetComponent<ZvBlockBudgetLabel>() : nullptr;
  }

  // The palette's `kind` dropped into the default block's body.
  void DropIntoProgram(const std::string& kind) {
    std::vector<std::string> names = PaletteNames();
    auto at = std::find(names.begin(), names.end(), kind);
    ASSERT_NE(at, names.end()) << kind;
    SceneObject* entry = PaletteEntry(static_cast<int>(at - names.begin()));
    DragAndDrop(Corner(entry) + kGrip, Corner(BodyOf(CanvasBlocks().front())) + Vector2{25, -10} + kGrip);
    Step();
  }
};

TEST_F(BlockBudget, ThePaletteCountsTheBlocksLeftAndRefusesOnePastTheBudget) {
  ASSERT_NE(scene, nullptr);
  Enter(3, 2);  // five blocks, the play block among them
  ZvBlockBudgetLabel* label = Label();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->Owner()->ActiveInHierarchy());
  EXPECT_EQ(label->Shown(), "남은 블록 4개");
  SceneObject* body = BodyOf(CanvasBlocks().front());
  for (int left = 3; left >= 0; --left) {
    DropIntoProgram("TurnRight");
    EXPECT_EQ(label->Shown(), ZvBlockBudgetLabel::CountText(left));
  }
  EXPECT_EQ(body->ChildCount(), 4u);
  DropIntoProgram("MoveForward");
  EXPECT_EQ(body->ChildCount(), 4u) << "a sixth block was made";
  EXPECT_EQ(label->Shown(), ZvBlockBudgetLabel::kRefusedText);
  // One taken out of the program and off the canvas leaves room again.
  world->DestroyImmediate(body->GetChild(3));
  Step();
  DropIntoProgram("MoveForward");
  EXPECT_EQ(body->ChildCount(), 4u);
  int moves = 0;
  for (const auto& child : body->Children()) moves += child->Name() == "MoveForward" ? 1 : 0;
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(label->Shown(), "남은 블록 0개");
}

TEST_F(BlockBudget, ALevelWithoutABudgetShowsNoCountAndTakesAnyNumberOfBlocks) {
  ASSERT_NE(scene, nullptr);
  Enter(2, 5);
  ZvBlockBudgetLabel* label = Label();
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->Owner()->ActiveInHierarchy());
  for (int i = 0; i < 6; ++i) DropIntoProgram("TurnRight");
  EXPECT_EQ(BodyOf(CanvasBlocks().front())->ChildCount(), 6u);
}

} // namespace
