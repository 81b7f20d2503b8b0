// What the coding canvas shows a pupil of its state, on the main game's
// real screen driven by the pointer: the undo and redo buttons grey only
// while they cannot act, the selected block wears an outline, the block a
// carried block would join is outlined while it is carried, and a canvas
// panned away from the program offers the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_BlockOutline.h"
#include "blocks/editor/Pyx_UI_RecentreCanvas.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// Drives the editor of level 1-1 with presses, drags and clicks, then reads back what is drawn:
// button colours, outline components on block headers and the place of the start block in the
// viewport. The constructor enters the level, so each test begins with the start block alone on
// the canvas. The helpers turn blocks and canvas fractions into pointer positions and step the
// world after the input, because the looks are read only once frames have passed. Within a test
// the steps share one scene, and later checks rely on the state earlier ones left.
class CodingCanvasLooks : public MainGameFixture {
protected:
  CodingCanvasLooks() { Enter(1, 1); }

  SceneObject* DefaultBlock() const { return CanvasBlocks().front(); }
  // Relies on the block's layout: child 0 is its first section, and child 1 of that section is the
  // body that holds nested blocks.
  static SceneObject* BodyOf(SceneObject* block) { return block->GetChild(0)->GetChild(1); }
  static SceneObject* HeaderOf(SceneObject* block) {
    return block->GetChild(0)->GetComponent<I_Pyx_BlockSection>()->Header()->Transform()->Owner();
  }
  // Where a carried block lands in the default block's body.
  Vector2 IntoTheBody() const { return Corner(BodyOf(DefaultBlock())) + Vector2{25, -10} + kGrip; }
  // Returns the first block in the body, or null when the palette has no such entry or nothing
  // landed. Call it while the body is empty, since a block already there could be returned in
  // place of the new one.
  SceneObject* DropAMoveIn() {
    SceneObject* entry = ShowPaletteEntry("MoveForward");
    EXPECT_NE(entry, nullptr);
    if (!entry) return nullptr;
    DragAndDrop(Corner(entry) + kGrip, IntoTheBody());
    Step(3);
    SceneObject* body = BodyOf(DefaultBlock());
    return body->ChildCount() > 0 ? body->GetChild(0) : nullptr;
  }
  // A header without the component and one whose component is disabled both count as not outlined,
  // so the outline may be added late or switched off.
  template <class Kind> static bool Outlined(SceneObject* block) {
    auto* outline = HeaderOf(block)->GetComponent<Kind>();
    return outline && outline->Enabled();
  }
  static std::string Shows(Button* button) {
    // What is drawn: the paint under the tint.
    const Color c = button->TargetGraphic()->GetColor() * button->TargetGraphic()->Tint();
    // Grey means the three channels are nearly equal. A drawn colour of (0.5, 0.5, 0.52) has a
    // spread of 0.02 and reads as grey; (0.2, 0.6, 0.9) has 0.7 and reads as in colour.
    const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    return std::string(button->Interactable() ? "takes presses" : "refuses") + ", " +
           (spread < 0.05f ? "grey" : "in colour");
  }
  void PressOn(SceneObject* block) {
    Press(Corner(block) + kGrip);
    Release(Corner(block) + kGrip);
    Step();
  }
  // The left button dragged across bare canvas pans it.
  void Pan(Vector2 by) {
    const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
    // The drag must begin on bare canvas, as one begun on a block would carry that block. This
    // point, 70% across and 40% up, is well away from the start block in the top-left.
    const Vector2 from{canvas.x + canvas.width * 0.7f, canvas.y + canvas.height * 0.4f};
    DragAndDrop(from, from + by, 6);
    Step(2);
  }
  bool RecentreShown() const { return Layout().editor.recentreButton->Owner()->ActiveInHierarchy(); }
  // Screen y grows upwards, so it is flipped here to make both numbers distances inwards. With the
  // view's left at 100 and top at 700, a corner at (140, 660) gives (40, 40).
  Vector2 FromViewportTopLeft(SceneObject* block) const {
    const Rect view = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
    return {Corner(block).x - view.x, view.YMax() - Corner(block).y};
  }
};

TEST_F(CodingCanvasLooks, UndoAndRedoGreyOnlyWhileTheyCannotAct) {
  enum class Act { Nothing, DropAMove, Undo, Redo, Play };
  struct Case {
    const char* name;
    Act act;
    const char* undo;
    const char* redo;
  };
  // The rows are one sequence, each acting on the state the row before left. Redo comes just
  // before Play so that an undo step exists when the program starts; the grey undo button then
  // comes from the run and not from an empty history.
  const Case cases[] = {
      {"a fresh level", Act::Nothing, "refuses, grey", "refuses, grey"},
      {"a block dropped in", Act::DropAMove, "takes presses, in colour", "refuses, grey"},
      {"undone", Act::Undo, "refuses, grey", "takes presses, in colour"},
      {"redone", Act::Redo, "takes presses, in colour", "refuses, grey"},
      {"while the program runs", Act::Play, "refuses, grey", "refuses, grey"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    switch (c.act) {
    case Act::Nothing: break;
    case Act::DropAMove: ASSERT_NE(DropAMoveIn(), nullptr); break;
    case Act::Undo: Click(Layout().editor.undoButton->Owner()); break;
    case Act::Redo: Click(Layout().editor.redoButton->Owner()); break;
    case Act::Play: Click(Layout().editor.playButton->Owner()); break;
    }
    Step(3);
    EXPECT_EQ(Shows(Layout().editor.undoButton.Get()), c.undo);
    EXPECT_EQ(Shows(Layout().editor.redoButton.Get()), c.redo);
  }
}

TEST_F(CodingCanvasLooks, TheSelectedBlockWearsAnOutline) {
  SceneObject* start = DefaultBlock();
  SceneObject* move = DropAMoveIn();
  ASSERT_NE(move, nullptr);
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(start));
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(move)) << "a block from the palette is not selected";

  PressOn(start);
  EXPECT_TRUE(Outlined<Pyx_SelectionOutline>(start));
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(move));
  PressOn(move);
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(start)) << "one block is selected at a time";
  EXPECT_TRUE(Outlined<Pyx_SelectionOutline>(move));
  // The bare canvas clears the selection, and the outline with it.
  const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
  // A press and release on the same spot, without movement, so it counts as a click on the canvas
  // and not as a pan.
  Press({canvas.x + canvas.width * 0.8f, canvas.y + canvas.height * 0.3f});
  Release({canvas.x + canvas.width * 0.8f, canvas.y + canvas.height * 0.3f});
  Step();
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(move));
  EXPECT_FALSE(Outlined<Pyx_SelectionOutline>(start));
}

TEST_F(CodingCanvasLooks, TheBlockACarriedBlockWouldJoinIsOutlinedWhileItIsCarried) {
  SceneObject* start = DefaultBlock();
  SceneObject* entry = ShowPaletteEntry("MoveForward");
  ASSERT_NE(entry, nullptr);
  const Vector2 from = Corner(entry) + kGrip;
  // DragAndDrop would let go at the end, so the drag is made by hand: the button stays down from
  // here to the Release below, and the outline can be read midway.
  Press(from);
  for (int i = 1; i <= 4; ++i) {
    // Moves a quarter of the way each frame, ending exactly over the body when i is 4.
    Input::QueueMousePosition(from + (IntoTheBody() - from) * (static_cast<float>(i) / 4));
    Step();
  }
  Step();
  EXPECT_TRUE(Outlined<Pyx_DropTargetOutline>(start)) << "over the start block's body";
  const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
  const Vector2 bare{canvas.x + canvas.width * 0.8f, canvas.y + canvas.height * 0.3f};
  // Only the pointer moves and the button is still held, so the outline has to go because the
  // target is lost, not because of a drop.
  Input::QueueMousePosition(bare);
  Step(2);
  EXPECT_FALSE(Outlined<Pyx_DropTargetOutline>(start)) << "over bare canvas, far from any block";
  Input::QueueMousePosition(IntoTheBody());
  Step(2);
  EXPECT_TRUE(Outlined<Pyx_DropTargetOutline>(start));
  Release(IntoTheBody());
  Step();
  EXPECT_FALSE(Outlined<Pyx_DropTargetOutline>(start)) << "let go: nothing is carried";
  // The release over the body really joined the block, so the outline had marked the right place.
  EXPECT_EQ(BodyOf(start)->ChildCount(), 1);
}

// Panned away, the canvas shows a button that brings the program back to
// where a level puts it; a nudge does not.
TEST_F(CodingCanvasLooks, ACanvasPannedAwayFromTheProgramOffersTheWayBack) {
  struct Case {
    const char* name;
    Vector2 pan;
    bool offered;
  };
  const Case cases[] = {
      {"a nudge", {-20, 10}, false},
      {"far to the left", {-600, 0}, true},
      {"far up and left", {-500, 350}, true},
  };
  // Measured once before any pan; every later return is compared with this position.
  const Vector2 home = FromViewportTopLeft(DefaultBlock());
  EXPECT_NEAR(home.x, Pyx_UI_RecentreCanvas::kInset, 0.5f);
  EXPECT_NEAR(home.y, Pyx_UI_RecentreCanvas::kInset, 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(RecentreShown());
    Pan(c.pan);
    // Without this check, a pan that never happened would let the nudge row pass for the wrong
    // reason. The nudge moves about 22 units, well over the 5 asked for.
    ASSERT_GT((FromViewportTopLeft(DefaultBlock()) - home).Magnitude(), 5.0f) << "the canvas panned";
    EXPECT_EQ(RecentreShown(), c.offered);
    if (!c.offered) {
      // No button is there to undo a nudge, so the opposite pan takes the canvas back and the next
      // row starts from home.
      Pan(c.pan * -1.0f);
      continue;
    }
    Click(Layout().editor.recentreButton->Owner());
    Step(2);
    EXPECT_NEAR(FromViewportTopLeft(DefaultBlock()).x, home.x, 0.5f);
    EXPECT_NEAR(FromViewportTopLeft(DefaultBlock()).y, home.y, 0.5f);
    EXPECT_FALSE(RecentreShown());
  }
}

} // namespace
