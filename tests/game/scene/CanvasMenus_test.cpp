// The coding screen's menus in the real main-game scene, opened with the
// right mouse button where a pupil clicks: each lies wholly inside the
// window wherever it was asked for (near the bottom edge it opens above the
// pointer), and Escape closes it.
#include <gtest/gtest.h>

#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/scene/CodingScreenFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// Right-clicks bare canvas and a block in level 1-1 and compares the rectangle of the menu that
// opens with the screen size. Both tests work out a point from the canvas rectangle, right-click
// there, measure the menu, then send Escape and read the editor's state back. Each asserts that
// the menu is open before measuring it, since the rectangle of a closed menu would prove nothing.
class CanvasMenus : public CodingScreenFixture {
protected:
  static Rect Shown(const Corvel::Ref<Pyx_UI_ContextMenu>& menu) {
    return menu->Owner()->GetComponent<RectTransform>()->WorldRect();
  }
  // Edges count as inside, so a menu flush with the window's border passes.
  static bool InsideTheWindow(const Rect& rect) {
    return rect.XMin() >= 0 && rect.YMin() >= 0 && rect.XMax() <= static_cast<float>(Screen::Width()) &&
           rect.YMax() <= static_cast<float>(Screen::Height());
  }
};

struct ClickPlace {
  const char* name;
  Vector2 offset;  // from the canvas's edges, inwards
  bool right;
  bool top;
};

TEST_F(CanvasMenus, TheCanvasMenuOpensInsideTheWindowWhereverTheCanvasIsClicked) {
  Enter(1, 1);
  const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
  const ClickPlace corners[] = {
      {"near the bottom-left corner", {15, 15}, false, false},
      {"near the bottom-right corner", {15, 15}, true, false},
      {"near the top-right corner", {15, 15}, true, true},
      {"in the middle of the bottom edge", {canvas.width / 2, 5}, false, false},
  };
  for (const ClickPlace& c : corners) {
    // The offset is taken from the side that right and top pick: {15, 15} with both true gives 15
    // left of XMax and 15 below YMax. The last row uses half the width from XMin, so it lands
    // halfway along and 5 above the bottom.
    const Vector2 at{c.right ? canvas.XMax() - c.offset.x : canvas.XMin() + c.offset.x,
                     c.top ? canvas.YMax() - c.offset.y : canvas.YMin() + c.offset.y};
    RightClickAt(at);
    ASSERT_TRUE(Layout().editor.menus->IsActive()) << c.name;
    const Rect menu = Shown(Layout().editor.envMenu);
    EXPECT_TRUE(InsideTheWindow(menu)) << c.name << ": the menu spans " << menu.XMin() << ".." << menu.XMax() << " x "
                                       << menu.YMin() << ".." << menu.YMax();
    Key(KeyCode::Escape);
    EXPECT_FALSE(Layout().editor.menus->IsActive()) << c.name << ": Escape left the menu open";
    EXPECT_FALSE(Layout().editor.envMenu->IsOpen()) << c.name;
    EXPECT_FALSE(Layout().editor.panelCancel->ActiveSelf()) << c.name << ": the catcher stayed up";
  }
}

TEST_F(CanvasMenus, TheBlockMenuOfABlockNearTheBottomEdgeOpensInsideTheWindowAndEscapeClosesIt) {
  Enter(1, 1);
  const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
  SceneObject* block = CanvasBlocks().front();
  // Keeping the block's own x makes the drag run straight down. kGrip is added at both ends, so
  // the block's corner, not the pointer, is aimed at this point.
  const Vector2 low{Corner(block).x, canvas.YMin() + 60};
  DragAndDrop(Corner(block) + kGrip, low + kGrip);
  Step(2);
  // The corner is read afresh because the drag has moved the block, and a click on bare canvas
  // would open envMenu instead.
  RightClickAt(Corner(block) + kGrip);
  ASSERT_TRUE(Layout().editor.blockMenu->IsOpen());
  const Rect menu = Layout().editor.blockMenu->Owner()->GetComponent<RectTransform>()->WorldRect();
  EXPECT_TRUE(InsideTheWindow(menu)) << menu.YMin() << ".." << menu.YMax();

  Key(KeyCode::Escape);
  EXPECT_FALSE(Layout().editor.blockMenu->IsOpen());
  EXPECT_EQ(CanvasBlocks().size(), 1u) << "Escape acted on the block";
}

} // namespace
